'use strict';
// Names under which the 五代 ci are handed down for tunes of the library,
// that neither data/cipai.dat nor the generator's corpus spellings list:
// alias → the index's tune name, each with where the book says so. Only the
// labels count by these; the recognition never reads them.
const PUBLISHED_ALIASES = new Map([
  // 钦定词谱 忆江南: 皇甫松词名《梦江南》, 李煜词名《望江梅》.
  ['梦江南', '忆江南'],
  ['望江梅', '忆江南'],
  // 钦定词谱 临江仙: 李煜词名《谢新恩》.
  ['谢新恩', '临江仙'],
  // 钦定词谱 甘州曲: 顾夐词名《甘州子》 (旧谱泥于两名小异而另列之).
  ['甘州子', '甘州曲'],
  // 钦定词谱 长命女: 又名《薄命女》 (和凝 in 花间集).
  ['薄命女', '长命女'],
  // 钦定词谱 捣练子: 一名《捣练子令》.
  ['捣练子令', '捣练子'],
  // 钦定词谱 归国谣: its forms are 温庭筠's and 韦庄's, which 花间集 writes 归国遥.
  ['归国遥', '归国谣'],
  // 杨柳枝, 唐代乐府曲名, 也称《柳枝》 (牛峤《柳枝》五首, 词律 卷一).
  ['柳枝', '杨柳枝'],
]);

module.exports = { PUBLISHED_ALIASES };
