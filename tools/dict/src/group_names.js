'use strict';
// The program's group-name tables, for the data report.

const PINGSHUI = [...'东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸'
  + '董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛'
  + '送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷'
  + '屋沃觉质物月曷黠屑药陌锡职缉合叶洽'];
const NEW_RHYME = [...'麻波皆开微豪尤寒文唐庚齐支姑'];

// 词林正韵 sections, as the program names them.
const CI_SECTIONS = ['第一部', '第二部', '第三部', '第四部', '第五部', '第六部', '第七部', '第八部', '第九部', '第十部',
  '第十一部', '第十二部', '第十三部', '第十四部', '第十五部', '第十六部', '第十七部', '第十八部', '第十九部'];

module.exports = { PINGSHUI, NEW_RHYME, CI_SECTIONS };
