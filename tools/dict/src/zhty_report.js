'use strict';
// data/README.md's section on zhty.dat: the standard's table as the
// generator applies it, and how the groups of zhxy.dat fall into it.

const { COMMON_RHYME_FINALS } = require('./zhty');
const { NEW_RHYME, COMMON_RHYME, CHINESE_ORDINALS } = require('./group_names');

const EXAMPLES_PER_GROUP = 12;

function groupTitle(group) {
  return `${CHINESE_ORDINALS[group - 1]}${COMMON_RHYME[group - 1]}`;
}

function finalsOf(group) {
  return [...COMMON_RHYME_FINALS].filter(([, g]) => g === group).map(([final]) => final.replace(/^v/, 'ü')).join(' ');
}

function decidingGroups(records) {
  return new Map(records.map(([character, group]) => [character, Number(group)]));
}

// One row per group and tone: its finals, the characters listing it on that
// tone, those it decides (group and tone of the last record) and common
// characters among them.
function groupRows(zhty, commonList) {
  const rank = new Map(commonList.map((character, index) => [character, index]));
  const last = new Map(zhty.map((record) => [record[0], `${record[1]},${record[2]}`]));
  const rows = [];
  for (let group = 1; group <= COMMON_RHYME.length; ++group) {
    for (const tone of ['0', '1']) {
      const key = `${group},${tone}`;
      const listed = new Set(zhty.filter((r) => `${r[1]},${r[2]}` === key).map((r) => r[0]));
      const decided = [...last].filter(([, k]) => k === key).map(([c]) => c);
      const examples = decided.filter((c) => rank.has(c)).sort((a, b) => rank.get(a) - rank.get(b)).slice(0, EXAMPLES_PER_GROUP);
      rows.push(`| ${group} | ${groupTitle(group)} | ${finalsOf(group)} | ${tone === '0' ? '平' : '仄'} | ${listed.size} | ${decided.length} | ${examples.join('')} |`);
    }
  }
  return rows;
}

// For each group of zhxy.dat, where its characters go in zhty.dat (by the
// deciding records of both).
function splitRows(zhxy, zhty) {
  const common = decidingGroups(zhty);
  const counts = NEW_RHYME.map(() => new Map());
  for (const [character, group] of decidingGroups(zhxy)) {
    const target = common.get(character);
    counts[group - 1].set(target, (counts[group - 1].get(target) || 0) + 1);
  }
  return counts.map((targets, index) => {
    const parts = [...targets].sort((a, b) => b[1] - a[1]).map(([group, n]) => `${groupTitle(group)} ${n}`);
    return `| ${index + 1} ${NEW_RHYME[index]} | ${parts.join(' · ')} |`;
  });
}

function zhtySection(zhxy, zhty, commonList) {
  const characters = new Set(zhty.map(([character]) => character));
  const missing = commonList.filter((c) => !characters.has(c));
  return `## zhty.dat: 中华通韵 (groups 1–16)

The 中华通韵 is the language standard 《中华通韵》 of the 国家语言文字工作委员会 (drafted by the 中华诗词学会, approved in March 2019, in force since 1 November 2019). It files the finals of 汉语拼音 into sixteen groups, named by the ordinal and a character of the final (一啊 … 十六儿), and keeps two tones: 平 (阴平 and 阳平) and 仄 (上声 and 去声). There is no entering tone: a character that had one rhymes and takes its tone by its Mandarin reading, as in zhxy.dat.

Method: the readings, their order and the deciding reading are zhxy.dat's (pinyin-pro, with the reviewed preferences of \`tools/dict/zhxy-preferred.txt\`); each reading's final goes to its group by the standard's table below (the rule table is \`tools/dict/src/zhty.js\`; its cases are tested in \`tools/dict/test/\`); tones 1–2 are level (\`0\`), 3–4 oblique (\`1\`); neutral-tone readings and m, n, ng, hm, hng are dropped. The \`extra\` field holds the pinyin readings that give the record, as in zhxy.dat. The generator stops if a character of zhxy.dat has no record here.

Where the table differs from 中华新韵's fourteen groups:

- The apical vowel written i after zh ch sh r z c s (知 吃 诗 日 资 此 思) rhymes with i: the standard puts 知 (-i) and 衣 (i) together in 四衣, where 中华新韵 keeps them apart (支 and 齐).
- er (儿 而 耳 二) is 十六儿 alone; 中华新韵 files it with 齐. An erhua ending is not a reading of its own in the dictionary and gives no record.
- ü (鱼 女 律) is 六迂, apart from i; 中华新韵 files it with 齐.
- o and uo (波 多 国) are 二喔, e ie üe (歌 街 月) 三鹅; 中华新韵 has e with o in 波 and ie üe in 皆. io (哟) goes with o, ê (欸 read ê) with e.
- ong iong (东 雍) are 十五雍, eng ing ueng (灯 英 翁) 十四英; 中华新韵 has all five in 庚.

Sources: the group names, their finals and the placement of -i and er as the standard's table gives them; checked against the public summaries of the standard (its sixteen groups with their finals, and that it joins 衣 with 知 while keeping 儿 apart).

| | zhty.dat |
|---|---|
| distinct characters | ${characters.size} |
| records | ${zhty.length} |
| of the 3,500 common characters | ${3500 - missing.length} (missing: ${missing.join('') || '—'}) |
| characters of zhxy.dat without a record | 0 |

Where the characters of each zhxy.dat group go (deciding records of both files):

| zhxy.dat group | zhty.dat groups (characters) |
|---|---|
${splitRows(zhxy, zhty).join('\n')}

### zhty.dat groups

| group | name | finals | tone | listed | decided | examples |
|---|---|---|---|---|---|---|
${groupRows(zhty, commonList).join('\n')}
`;
}

module.exports = { zhtySection };
