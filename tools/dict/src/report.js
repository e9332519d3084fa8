'use strict';
// data/README.md: where the dictionaries come from and what they hold.

const { PINGSHUI, NEW_RHYME } = require('./group_names');

const EXAMPLES_PER_GROUP = 12;

function percent(part, whole) {
  return `${(100 * part / whole).toFixed(2)}%`;
}

// One row per group: how many characters list it, how many it decides, and
// common characters it decides.
function groupRows(records, names, commonList) {
  const listing = names.map(() => new Set());
  const deciding = new Map();
  for (const [character, group] of records) {
    listing[group - 1].add(character);
    deciding.set(character, Number(group));
  }
  const decided = names.map(() => []);
  for (const [character, group] of deciding) decided[group - 1].push(character);
  const rank = new Map(commonList.map((character, index) => [character, index]));
  return names.map((name, index) => {
    const examples = decided[index].filter((c) => rank.has(c)).sort((a, b) => rank.get(a) - rank.get(b));
    return `| ${index + 1} | ${name} | ${listing[index].size} | ${decided[index].length} | ${examples.slice(0, EXAMPLES_PER_GROUP).join('')} |`;
  });
}

function fileSummary(records, commonList) {
  const characters = new Set(records.map((record) => record[0]));
  return { characters: characters.size, records: records.length, missing: commonList.filter((c) => !characters.has(c)) };
}

function orderLine(label, m) {
  return `| ${label} | ${m.clear.agreeing} / ${m.clear.characters} = **${percent(m.clear.agreeing, m.clear.characters)}** `
    + `| ${m.agreeingCharacters} / ${m.characters} = ${percent(m.agreeingCharacters, m.characters)} `
    + `| ${m.agreeingOccurrences} / ${m.occurrences} = ${percent(m.agreeingOccurrences, m.occurrences)} |`;
}

function dataReport({ versions, psy, zhxy, commonList, overrides, order, reviewCount }) {
  const p = fileSummary(psy, commonList);
  const z = fileSummary(zhxy, commonList);
  return `# 韵书数据 · The rhyme dictionaries

\`psy.dat\` (平水韵, groups 1–108) and \`zhxy.dat\` (中华新韵, groups 1–14) are generated; do not edit them by hand.
To rebuild them from the pinned inputs (as root on Debian 12; installs what is missing, runs the generator's tests, and reproduces these files byte for byte):

\`\`\`sh
bash tools/dict/generate.sh
\`\`\`

This report is written by the same command.

## Format

GBK, CR LF, one record a line: \`character,group,tone,extra\`. Tone \`0\` is level (○), \`1\` oblique (●). A character with several readings has several records; the program takes the tone from the last record that has one and, independently, the group from the last record that has one, so each character's preferred reading is written last. \`extra\` says where a record came from (the program ignores it):

- psy.dat: the Guangyun rhyme and tone from tshet-uinh (the rhyme named by its level rhyme, as tshet-uinh does: \`東入\` is 屋), the zyenpheng spelling (\`tung\`), \`X:\` before a reading taken from the traditional character or Unihan variant X, \`补\` for a reading from \`tools/dict/overrides.txt\`. Characters GBK cannot hold are written \`U+XXXX\` there.
- zhxy.dat: the pinyin readings (numbered tones, \`v\` for ü) that give the record.

## Sources

| source | version | licence | used for |
|---|---|---|---|
| rime-data-zyenpheng (Debian) | ${versions['rime-data-zyenpheng']} | GPL-3 | Middle Chinese readings (zyenpheng romanisation) |
| tshet-uinh (npm) | ${versions['tshet-uinh']} | MIT | the Guangyun: rhyme and tone of every entry |
| unicode-data (Debian) | ${versions['unicode-data']} | Unicode licence | Unihan variant links, kTGH (the 3,500 common characters), kMandarin |
| opencc (Debian) | ${versions.opencc} | Apache-2.0 | TSCharacters and STCharacters: simplified forms |
| pinyin-pro (npm) | ${versions['pinyin-pro']} | MIT | Mandarin readings of every GBK ideograph |
| chinese-poetry (npm) | ${versions['chinese-poetry']} | MIT | Tang and Song shi: usage statistics for the record order |

## Method

psy.dat: each zyenpheng spelling and each Guangyun entry is turned into a tone and a Pingshui group by the rule table in \`tools/dict/src/middle_chinese.js\` (its cases are tested in \`tools/dict/test/\`); the two sources are united; a character a source lacks takes that source's readings of its Unihan variants (kSemanticVariant, kSpecializedSemanticVariant, kZVariant; this gives 間 its level reading, filed under 閒); the reviewed overrides are added; then every simplified form (OpenCC's usual one for each traditional character, plus each traditional candidate of a simplified one) gets the union of its traditional characters' readings, while each traditional character keeps its own. Groups 5 缁 and 65 邃 have no source and stay empty.

Order: learned from chinese-poetry. Poems of equal five- or seven-character lines whose strict positions (2, 4, 6) alternate within lines and oppose within couplets in at least 90% of the cases decidable from one-tone characters count as regulated; at those positions the tone of a two-tone character is inferred from its one-tone partners. The tone class a character takes most often there goes last; within a class, the group it rhymes in most often (ending an even line of a poem whose rhyme group is clear) goes last; a simplified form that merges several traditional characters adds up their usage, which weights each by its share of the corpus. Usage from Song poems decides; Tang usage only where Song has none; with no usage at all, the lower group number goes last. zyenpheng's % weights follow modern usage and are not used.

zhxy.dat: pinyin-pro's readings of every GBK ideograph, in its own order with its default reading last (when that default is a neutral tone, the first reading it lists that counts; for the few characters in \`tools/dict/zhxy-preferred.txt\`, the reviewed reading named there); final → group by the 14-group table in \`tools/dict/src/new_rhyme.js\`; tones 1–2 are level, 3–4 oblique; neutral-tone readings and m, n, ng, hm, hng are dropped. The common characters whose deciding record differs from Unihan's kMandarin (first toned reading) are listed in \`tools/dict/zhxy-review.txt\` (${reviewCount} characters) for review; the file keeps pinyin-pro's choice.

## Figures (as measured by the generator)

| | psy.dat | zhxy.dat |
|---|---|---|
| distinct characters | ${p.characters} | ${z.characters} |
| records | ${p.records} | ${z.records} |
| of the 3,500 common characters (kTGH level 1) | ${3500 - p.missing.length} | ${3500 - z.missing.length} |
| common characters missing | ${p.missing.join('') || '—'} | ${z.missing.join('') || '—'} |

${p.missing.length ? `${p.missing.join('')}: no reading in the Guangyun or zyenpheng, under itself or a variant; a later character with no classical reading.\n` : ''}
Record order of psy.dat against the tone that the strict positions of regulated Tang poems give a character with readings in both tone classes. "Clear" characters are those with at least ${order.heldOut.minimumOccurrences} inferred occurrences, one class taking at least two thirds of them; "all" counts every character whose occurrences are not tied.

| order | clear characters | all characters | occurrences |
|---|---|---|---|
${orderLine('learned on Song poems only (Tang held out)', order.heldOut)}
${orderLine('shipped (Song, Tang where Song has none)', order.shipped)}
${orderLine('no usage (lower group last)', order.unordered)}

Clear characters whose held-out order disagrees with Tang usage (level:oblique occurrences): ${order.heldOut.clear.disagreeing.join(' ') || '—'}.

## Overrides (\`tools/dict/overrides.txt\`)

| character | group | reason |
|---|---|---|
${overrides.map((o) => `| ${o.character} | ${o.group} ${PINGSHUI[o.group - 1]} | ${o.reason} |`).join('\n')}

## psy.dat groups

"listed": characters with a record in the group; "decided": characters whose last record is in it; examples are common characters it decides, in the order of the common list (by strokes).

| group | name | listed | decided | examples |
|---|---|---|---|---|
${groupRows(psy, PINGSHUI, commonList).join('\n')}

## zhxy.dat groups

| group | name | listed | decided | examples |
|---|---|---|---|---|
${groupRows(zhxy, NEW_RHYME, commonList).join('\n')}
`;
}

module.exports = { dataReport };
