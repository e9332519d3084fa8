'use strict';
// The sixteen regulated forms. Each line type is the standard chart: "⊙" at
// the free odd positions, fixed where freeing them would give 孤平 or a
// 三平尾 (the third position of 平平仄仄平, the fifth of 仄仄平平仄仄平).

const LINE_TYPES = {
  5: {
    A: '⊙●○○●',  // 仄仄平平仄
    B: '○○●●△',  // 平平仄仄平
    C: '⊙○○●●',  // 平平平仄仄
    D: '⊙●●○△',  // 仄仄仄平平
  },
  7: {
    A: '⊙○⊙●○○●',  // 平平仄仄平平仄
    B: '⊙●○○●●△',  // 仄仄平平仄仄平
    C: '⊙●⊙○○●●',  // 仄仄平平平仄仄
    D: '⊙○⊙●●○△',  // 平平仄仄仄平平
  },
};

// Line types of a seven-character quatrain by its opening. The lines follow
// the chain A B C D A …; a rhyming first line takes the rhyming type of its
// tone (D for A, B for C).
const OPENINGS = {
  平起首句入韵: ['D', 'B', 'C', 'D'],
  平起首句不入韵: ['A', 'B', 'C', 'D'],
  仄起首句入韵: ['B', 'D', 'A', 'B'],
  仄起首句不入韵: ['C', 'D', 'A', 'B'],
};
const CHAIN = ['A', 'B', 'C', 'D'];

const FORMS = [
  { name: '七绝', length: 7, lines: 4 },
  { name: '七律', length: 7, lines: 8 },
  { name: '五绝', length: 5, lines: 4 },
  { name: '五律', length: 5, lines: 8 },
];

// A five-character line is the seven-character one without its first two
// positions, so 平起/仄起 swap between the two lengths: a 七言 line 平平仄仄…
// is the 五言 line 仄仄….
function lineTypesOf(opening, length) {
  const sevenCharacterTypes = OPENINGS[opening];
  if (length === 7) return [...sevenCharacterTypes];
  const swap = { A: 'C', B: 'D', C: 'A', D: 'B' };
  return sevenCharacterTypes.map((type) => swap[type]);
}

// Famous Tang poems of each exact form; every judged position fits the form
// under the Pingshui tones of the shipped psy.dat (the generator checks it).
const MODEL_POEMS = {
  '七绝·平起首句入韵': ['杜牧《清明》', '清明时节雨纷纷', '路上行人欲断魂', '借问酒家何处有', '牧童遥指杏花村'],
  '七绝·平起首句不入韵': ['白居易《大林寺桃花》', '人间四月芳菲尽', '山寺桃花始盛开', '长恨春归无觅处', '不知转入此中来'],
  '七绝·仄起首句入韵': ['杜牧《山行》', '远上寒山石径斜', '白云生处有人家', '停车坐爱枫林晚', '霜叶红于二月花'],
  '七绝·仄起首句不入韵': ['杜甫《绝句》', '两个黄鹂鸣翠柳', '一行白鹭上青天', '窗含西岭千秋雪', '门泊东吴万里船'],
  '七律·平起首句入韵': ['刘长卿《长沙过贾谊宅》', '三年谪宦此栖迟', '万古惟留楚客悲', '秋草独寻人去后', '寒林空见日斜时',
    '汉文有道恩犹薄', '湘水无情吊岂知', '寂寂江山摇落处', '怜君何事到天涯'],
  '七律·平起首句不入韵': ['韦应物《寄李儋元锡》', '去年花里逢君别', '今日花开已一年', '世事茫茫难自料', '春愁黯黯独成眠',
    '身多疾病思田里', '邑有流亡愧俸钱', '闻道欲来相问讯', '西楼望月几回圆'],
  '七律·仄起首句入韵': ['李商隐《无题》', '昨夜星辰昨夜风', '画楼西畔桂堂东', '身无彩凤双飞翼', '心有灵犀一点通',
    '隔座送钩春酒暖', '分曹射覆蜡灯红', '嗟余听鼓应官去', '走马兰台类转蓬'],
  '七律·仄起首句不入韵': ['张说《幽州新岁作》', '去岁荆南梅似雪', '今年蓟北雪如梅', '共知人事何常定', '且喜年华去复来',
    '边镇戍歌连夜动', '京城燎火彻明开', '遥遥西向长安日', '愿上南山寿一杯'],
  '五绝·平起首句入韵': ['刘禹锡《路傍曲》', '南山宿雨晴', '春入凤凰城', '处处闻弦管', '无非送酒声'],
  '五绝·平起首句不入韵': ['李端《听筝》', '鸣筝金粟柱', '素手玉房前', '欲得周郎顾', '时时误拂弦'],
  '五绝·仄起首句入韵': ['卢纶《塞下曲》', '林暗草惊风', '将军夜引弓', '平明寻白羽', '没在石棱中'],
  '五绝·仄起首句不入韵': ['王之涣《登鹳雀楼》', '白日依山尽', '黄河入海流', '欲穷千里目', '更上一层楼'],
  '五律·平起首句入韵': ['李端《巫山高》', '巫山十二峰', '皆在碧虚中', '回合云藏日', '霏微雨带风',
    '猿声寒过涧', '树色暮连空', '愁向高唐望', '清秋见楚宫'],
  '五律·平起首句不入韵': ['王维《山居秋暝》', '空山新雨后', '天气晚来秋', '明月松间照', '清泉石上流',
    '竹喧归浣女', '莲动下渔舟', '随意春芳歇', '王孙自可留'],
  '五律·仄起首句入韵': ['杜甫《月夜忆舍弟》', '戍鼓断人行', '边秋一雁声', '露从今夜白', '月是故乡明',
    '有弟皆分散', '无家问死生', '寄书长不达', '况乃未休兵'],
  '五律·仄起首句不入韵': ['杜甫《旅夜书怀》', '细草微风岸', '危樯独夜舟', '星垂平野阔', '月涌大江流',
    '名岂文章著', '官应老病休', '飘飘何所似', '天地一沙鸥'],
};

// Rows of every regulated form: rhythm rows, model-text rows annotated
// "(韵)" on rhyming lines and "(句)" elsewhere, and the poem's source.
function regulatedPatterns() {
  const patterns = [];
  for (const form of FORMS) {
    for (const opening of Object.keys(OPENINGS)) {
      const name = `${form.name}·${opening}`;
      const types = lineTypesOf(opening, form.length);
      while (types.length < form.lines) {
        const previous = CHAIN.indexOf(types[types.length - 1]);
        types.push(CHAIN[(previous + 1) % CHAIN.length]);
      }
      const rhythmRows = types.map((type) => LINE_TYPES[form.length][type]);
      const [source, ...poemLines] = MODEL_POEMS[name];
      const modelRows = poemLines.map((line, i) =>
        line + (rhythmRows[i].endsWith('△') ? '(韵)' : '(句)'));
      patterns.push({ name, rhythmRows, modelRows, source, kind: 'regulated' });
    }
  }
  return patterns;
}

module.exports = { regulatedPatterns, LINE_TYPES };
