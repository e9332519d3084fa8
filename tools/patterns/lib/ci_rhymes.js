'use strict';
// Which Pingshui groups a ci poet rhymes together: the sections of the ci
// rhyme books, where level, rising and departing rhymes of one section meet
// (西江月 ends its level rhymes on an oblique one). Neighbouring sections that
// Song poets mixed freely are one class here (支 with 灰 and 佳, 真 with 元
// and 寒), which only makes a rhyme easier to see.

const SECTIONS = [
  [1, 2, 32, 33, 61, 62],                                             // 东冬
  [3, 23, 34, 53, 63, 84],                                            // 江阳
  [4, 5, 6, 9, 10, 11, 35, 36, 39, 40, 41, 64, 65, 66, 69, 70, 71, 72], // 支微齐佳灰
  [7, 8, 37, 38, 67, 68],                                             // 鱼虞
  [12, 13, 14, 15, 16, 17, 42, 43, 44, 45, 46, 47, 73, 74, 75, 76, 77, 78], // 真文元寒删先
  [18, 19, 20, 48, 49, 50, 79, 80, 81],                               // 萧肴豪
  [21, 51, 82],                                                       // 歌
  [22, 52, 83],                                                       // 麻
  [24, 25, 26, 54, 55, 85, 86],                                       // 庚青蒸
  [27, 56, 87],                                                       // 尤
  [28, 57, 88],                                                       // 侵
  [29, 30, 31, 58, 59, 60, 89, 90, 91],                               // 覃盐咸
  [92, 93],                                                           // 屋沃
  [94, 101],                                                          // 觉药
  [95, 102, 103, 104, 105],                                           // 质陌锡职缉
  [96, 97, 98, 99, 100, 107],                                         // 物月曷黠屑叶
  [106, 108],                                                         // 合洽
];

const SECTION_OF_GROUP = new Map();
SECTIONS.forEach((groups, section) => groups.forEach((group) => SECTION_OF_GROUP.set(group, section)));

// The ci rhyme section of a character, or null when it has no group.
function rhymeSectionOf(character, dictionary) {
  const group = dictionary.groupOf(character);
  return group === null ? null : SECTION_OF_GROUP.get(group) ?? null;
}

module.exports = { rhymeSectionOf };
