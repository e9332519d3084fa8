'use strict';
// The program's group-name tables, for the data report.

const PINGSHUI = [...'东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸'
  + '董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛'
  + '送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷'
  + '屋沃觉质物月曷黠屑药陌锡职缉合叶洽'];
const NEW_RHYME = [...'麻波皆开微豪尤寒文唐庚齐支姑'];

module.exports = { PINGSHUI, NEW_RHYME };
