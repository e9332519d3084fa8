'use strict';
// Middle Chinese readings (zyenpheng romanisation and tshet-uinh positions)
// to a tone and a Pingshui group.

const Tone = Object.freeze({ Level: 0, Rising: 1, Departing: 2, Entering: 3 });

// Longest first, so that "zsj" wins over "zs" and "z".
const INITIALS = ('zsj zsr chj chr thr cj zj sj nj cr zr sr tr dr nr ch zs ph th kh ng gh '
  + 'p b m t d n c z s k g q h j l').split(' ').sort((a, b) => b.length - a.length);
const RETROFLEX_INITIALS = new Set('tr thr dr nr cr chr zr sr zsr'.split(' '));
const VELAR_INITIALS = new Set('k kh g ng q h gh'.split(' '));

// One row per Guangyun rhyme family: the Pingshui group for each tone
// (level, rising, departing, entering; 0 where the family has none).
const ROWS = [
  // [non-entering finals, entering finals, level, rising, departing, entering, Guangyun rhymes]
  ['ung iung', 'uk iuk', 1, 32, 61, 92, '東'],
  ['uung yung', 'uuk yuk', 2, 33, 62, 93, '冬 鍾'],
  ['rung', 'ruk', 3, 34, 63, 94, '江'],
  ['ie ye ii yi i', '', 4, 35, 64, 0, '支 脂 之'],
  ['ioi yoi', '', 6, 36, 66, 0, '微'],
  ['io', '', 7, 37, 67, 0, '魚'],
  ['yo o', '', 8, 38, 68, 0, '虞 模'],
  ['e ue ied yed', '', 9, 39, 69, 0, '齊 祭'],
  ['ad uad', '', 0, 0, 70, 0, '泰'],
  ['re rue rai ruai rad ruad', '', 10, 40, 71, 0, '佳 皆 夬'],
  ['ai uai iad yad', '', 11, 41, 72, 0, '咍 灰 廢'],
  ['in yn', 'it yt', 12, 42, 73, 95, '真 諄 臻'],
  ['yon ion', 'yot iot', 13, 43, 74, 96, '文 欣'],
  ['ian yan uon on', 'iat yat uot ot', 14, 44, 75, 97, '元 魂 痕'],
  ['an uan', 'at uat', 15, 45, 76, 98, '寒 桓'],
  ['ran ruan ren ruen', 'rat ruat ret ruet', 16, 46, 77, 99, '刪 山'],
  ['en uen ien yen', 'et uet iet yet', 17, 47, 78, 100, '先 仙'],
  ['eu ieu', '', 18, 48, 79, 0, '蕭 宵'],
  ['rau', '', 19, 49, 80, 0, '肴'],
  ['au', '', 20, 50, 81, 0, '豪'],
  ['a ua ya', '', 21, 51, 82, 0, '歌 戈'],
  ['ra rua', '', 22, 52, 83, 0, '麻'],
  ['ang uang iang yang', 'ak uak iak yak', 23, 53, 84, 101, '唐 陽'],
  ['rang ruang ieng yeng reng rueng', 'rak ruak iek yek rek ruek', 24, 54, 85, 102, '庚 清 耕'],
  ['eng ueng', 'ek uek', 25, 55, 86, 103, '青'],
  ['ing ong uong', 'ik iik yk ok uok', 26, 55, 86, 104, '蒸 登'],
  ['iu u y', '', 27, 56, 87, 0, '尤 侯 幽'],
  ['im', 'ip', 28, 57, 88, 105, '侵'],
  ['om am', 'op ap', 29, 58, 89, 106, '覃 談'],
  ['iem em iam', 'iep ep', 30, 59, 90, 107, '鹽 添 嚴'],
  ['', 'iap', 0, 0, 0, 108, '業'],
  ['rem ram yam', 'rep rap yap', 31, 60, 91, 108, '咸 銜 凡'],
];

const FINAL_TO_ROW = new Map();
for (const row of ROWS) {
  for (const final of `${row[0]} ${row[1]}`.split(' ').filter(Boolean)) FINAL_TO_ROW.set(final, row);
}
const ROW_OF_GROUP_FAMILY = { 歌: ROWS.find((r) => r[6] === '歌 戈'), 麻: ROWS.find((r) => r[6] === '麻') };

function groupOfRow(row, tone) {
  return row[2 + tone] || 0;
}

// zyenpheng spelling → { tone, group } (group 0 when no rule applies).
function parseSpelling(spelling) {
  let rest = spelling;
  let tone = Tone.Level;
  if (rest.endsWith('x')) { tone = Tone.Rising; rest = rest.slice(0, -1); }
  else if (rest.endsWith('h')) { tone = Tone.Departing; rest = rest.slice(0, -1); }
  if (/[ptk]$/.test(rest)) tone = Tone.Entering;
  else if (rest.endsWith('d')) tone = Tone.Departing;

  let initial = '';
  let final;
  const apostrophe = rest.indexOf("'");
  if (apostrophe >= 0) {
    initial = rest.slice(0, apostrophe);
    final = rest.slice(apostrophe + 1);
  } else {
    initial = INITIALS.find((candidate) => rest.startsWith(candidate)) || '';
    final = rest.slice(initial.length);
    const chongniuA = final.startsWith('j');
    if (chongniuA) final = final.slice(1);
    if ((initial.endsWith('j') || chongniuA) && !/^[iy]/.test(final)) final = `i${final}`;
    else if (RETROFLEX_INITIALS.has(initial) && !/^[iyr]/.test(final)) final = `r${final}`;
  }

  let row = FINAL_TO_ROW.get(final);
  if (final === 'ia') row = VELAR_INITIALS.has(initial) ? ROW_OF_GROUP_FAMILY.歌 : ROW_OF_GROUP_FAMILY.麻;
  return { tone, group: row ? groupOfRow(row, tone) : 0, initial, final };
}

// tshet-uinh names every tone of a family by its level rhyme; the few
// level or rising entries under the departing-only rhymes keep their family.
const TSHET_RHYME_TO_ROW = new Map();
for (const row of ROWS) {
  for (const rhyme of row[6].split(' ')) TSHET_RHYME_TO_ROW.set(rhyme, row);
}
for (const [alias, rhyme] of [['諄', '真'], ['臻', '真'], ['殷', '欣'], ['鍾', '冬'], ['模', '虞'],
  ['桓', '寒'], ['山', '刪'], ['仙', '先'], ['宵', '蕭'], ['戈', '歌'], ['唐', '陽'], ['清', '庚'],
  ['耕', '庚'], ['登', '蒸'], ['侯', '尤'], ['幽', '尤'], ['談', '覃'], ['添', '鹽'], ['銜', '咸'],
  ['凡', '咸'], ['魂', '元'], ['痕', '元'], ['灰', '咍'], ['皆', '佳'], ['夬', '佳'], ['廢', '咍'],
  ['祭', '齊'], ['之', '支'], ['脂', '支'], ['嚴', '鹽']]) {
  TSHET_RHYME_TO_ROW.set(alias, TSHET_RHYME_TO_ROW.get(rhyme));
}
const TSHET_TONES = { 平: Tone.Level, 上: Tone.Rising, 去: Tone.Departing, 入: Tone.Entering };

// tshet-uinh rhyme (named by its level rhyme) and tone → { tone, group }.
function parseTshetPosition(rhyme, toneName) {
  const tone = TSHET_TONES[toneName];
  if (rhyme === '嚴' && tone === Tone.Entering) return { tone, group: 108 };  // 業 goes to 洽
  const row = TSHET_RHYME_TO_ROW.get(rhyme);
  return { tone, group: row ? groupOfRow(row, tone) : 0 };
}

// A Pingshui group's family as its level group (the rising and departing
// groups rhyme with it in ci), or itself for an entering group.
const FAMILY_OF_GROUP = new Map();
for (const row of ROWS) {
  const family = row[2] || row[4];
  for (const group of [row[2], row[3], row[4]]) if (group && !FAMILY_OF_GROUP.has(group)) FAMILY_OF_GROUP.set(group, family);
  if (row[5]) FAMILY_OF_GROUP.set(row[5], row[5]);
}

function pingshuiFamilyOf(group) {
  return FAMILY_OF_GROUP.get(group) || group;
}

module.exports = { parseSpelling, parseTshetPosition, pingshuiFamilyOf };
