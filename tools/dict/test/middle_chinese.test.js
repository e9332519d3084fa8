'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { parseSpelling, parseTshetPosition } = require('../src/middle_chinese');

test('zyenpheng spellings map to their Pingshui groups', () => {
  const cases = [
    ['東', 'tung', 1], ['冬', 'tuung', 2], ['鍾', 'cjyung', 2], ['江', 'krung', 3], ['董', 'tungx', 32],
    ['送', 'sungh', 61], ['屋', 'quk', 92], ['沃', 'quuk', 93], ['覺', 'kruk', 94], ['燭', 'cjyuk', 93],
    ['支', 'cje', 4], ['脂', 'cjii', 4], ['之', 'cji', 4], ['微', 'myoi', 6], ['魚', 'ngio', 7], ['虞', 'ngyo', 8],
    ['模', 'mo', 8], ['齊', 'ze', 9], ['祭', 'cied', 69], ['泰', 'thad', 70], ['佳', 'kre', 10], ['皆', 'krai', 10],
    ['夬', 'kruad', 71], ['咍', 'hai', 11], ['灰', 'huai', 11], ['廢', 'pyad', 72], ['真', 'cjin', 12],
    ['諄', 'cjyn', 12], ['臻', 'crin', 12], ['質', 'cjit', 95], ['文', 'myon', 13], ['欣', 'hion', 13],
    ['物', 'myot', 96], ['元', 'ngyan', 14], ['魂', 'ghuon', 14], ['痕', 'ghon', 14], ['月', 'ngyat', 97],
    ['寒', 'ghan', 15], ['桓', 'ghuan', 15], ['曷', 'ghat', 98], ['刪', 'sran', 16], ['山', 'sren', 16],
    ['黠', 'ghret', 99], ['先', 'sen', 17], ['仙', 'sien', 17], ['屑', 'set', 100], ['蕭', 'seu', 18],
    ['宵', 'sieu', 18], ['肴', 'ghrau', 19], ['豪', 'ghau', 20], ['歌', 'ka', 21], ['伽', 'gia', 21],
    ['麻', 'mra', 22], ['邪', 'zsia', 22], ['邪', 'ja', 22], ['陽', 'jang', 23], ['藥', 'jak', 101],
    ['庚', 'krang', 24], ['清', 'chieng', 24], ['陌', 'mrak', 102], ['青', 'cheng', 25], ['錫', 'sek', 103],
    ['蒸', 'cjing', 26], ['登', 'tong', 26], ['等', 'tongx', 55], ['嶝', 'tongh', 86], ['職', 'cjik', 104],
    ['極', 'giik', 104], ['德', 'tok', 104], ['尤', 'iu', 27], ['侯', 'ghu', 27], ['幽', 'qy', 27],
    ['侵', 'chim', 28], ['緝', 'chip', 105], ['覃', 'dom', 29], ['談', 'dam', 29], ['合', 'ghop', 106],
    ['鹽', 'jem', 30], ['添', 'them', 30], ['嚴', 'ngiam', 30], ['葉', 'jep', 107], ['業', 'ngiap', 108],
    ['咸', 'ghrem', 31], ['銜', 'ghram', 31], ['凡', 'byam', 31], ['洽', 'ghrep', 108], ['乏', 'byap', 108],
    ['看', 'khanh', 76], ['忘', 'myang', 23], ['一', 'qjit', 95], ['白', 'brak', 102],
  ];
  for (const [character, spelling, group] of cases) {
    assert.strictEqual(parseSpelling(spelling).group, group, `${character} ${spelling}`);
  }
});

test('medials are put back and an apostrophe keeps the final as written', () => {
  assert.deepStrictEqual(parseSpelling('cje'), { tone: 0, group: 4, initial: 'cj', final: 'ie' });
  assert.strictEqual(parseSpelling('kjen').final, 'ien');  // chongniu A mark dropped
  assert.strictEqual(parseSpelling('dra').final, 'ra');
  assert.strictEqual(parseSpelling('drii').final, 'ii');
  assert.strictEqual(parseSpelling("j'aix").final, 'ai');
  assert.strictEqual(parseSpelling("j'aix").group, 41);
});

test('tone marks: x rising, h departing, p t k entering, d departing', () => {
  const tones = [['tung', 0], ['tungx', 1], ['tungh', 2], ['tuk', 3], ['thad', 2], ['ngiad', 2]];
  for (const [spelling, tone] of tones) assert.strictEqual(parseSpelling(spelling).tone, tone, spelling);
});

test('tshet-uinh rhymes and tones map to the same groups', () => {
  const cases = [
    ['東', '平', 1], ['東', '入', 92], ['鍾', '上', 33], ['殷', '平', 13], ['臻', '入', 95], ['祭', '去', 69],
    ['泰', '去', 70], ['夬', '去', 71], ['廢', '去', 72], ['嚴', '入', 108], ['凡', '入', 108], ['嚴', '上', 59],
    ['清', '入', 102], ['蒸', '上', 55], ['登', '去', 86], ['幽', '平', 27], ['戈', '平', 21], ['麻', '去', 83],
  ];
  for (const [rhyme, tone, group] of cases) assert.strictEqual(parseTshetPosition(rhyme, tone).group, group, `${rhyme}${tone}`);
});

const ZYENPHENG = '/usr/share/rime-data/zyenpheng.dict.yaml';
test('every single-character zyenpheng line maps to a group', { skip: !fs.existsSync(ZYENPHENG) }, () => {
  const { readZyenpheng } = require('../src/inputs');
  const unmapped = readZyenpheng(ZYENPHENG).filter(([, spelling]) => !parseSpelling(spelling).group);
  assert.deepStrictEqual(unmapped, []);
});

test('every Guangyun entry maps to a group', () => {
  const { readGuangyun } = require('../src/inputs');
  const unmapped = readGuangyun().filter(([, rhyme, tone]) => !parseTshetPosition(rhyme, tone).group);
  assert.deepStrictEqual(unmapped, []);
});
