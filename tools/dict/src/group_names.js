'use strict';
// The program's group-name tables, for the data report.

const PINGSHUI = [...'东冬江支缁微鱼虞齐佳灰真文元寒删先萧肴豪歌麻阳筐青蒸尤侵覃盐咸'
  + '董肿讲纸尾语雨荠蟹贿轸吻阮旱潸铣小巧皓哿马养梗迥有寝感琰槛'
  + '送宋绛置邃未御遇霁泰卦队震问愿翰谏霰啸效号个驾漾敬径宥沁勘艳陷'
  + '屋沃觉质物月曷黠屑药陌锡职缉合叶洽'];
const NEW_RHYME = [...'麻波皆开微豪尤寒文唐庚齐支姑'];
// 中华通韵: the program names a group by its character; the standard
// writes the ordinal before it (一啊, 十六儿).
const COMMON_RHYME = [...'啊喔鹅衣乌迂哀欸熬欧安恩昂英雍儿'];
const CHINESE_ORDINALS = ['一', '二', '三', '四', '五', '六', '七', '八', '九', '十',
  '十一', '十二', '十三', '十四', '十五', '十六'];

// 词林正韵 sections, as the program names them.
const CI_SECTIONS = ['第一部', '第二部', '第三部', '第四部', '第五部', '第六部', '第七部', '第八部', '第九部', '第十部',
  '第十一部', '第十二部', '第十三部', '第十四部', '第十五部', '第十六部', '第十七部', '第十八部', '第十九部'];

module.exports = { PINGSHUI, NEW_RHYME, COMMON_RHYME, CHINESE_ORDINALS, CI_SECTIONS };
