'use strict';
// Run with: npm test (needs yinjian-check built: cmake --build build --target yinjian-check)

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');

const { encodeGbk, decodeGbk, isGbkEncodable } = require('../lib/gbk');
const { parseForm, layoutRows, modelRowsOf, rhythmRowsOf, symbolsOf } = require('../lib/book_forms');
const { tonesOfForm, nameForms } = require('../lib/ci_forms');
const { formOfInstance } = require('../lib/song_forms');
const { regulatedPatterns } = require('../lib/regulated');
const { parseInstance, tuneNameOf } = require('../lib/song_ci');
const { patternFileBytes } = require('../lib/pattern_file');
const { tuneIndexBytes, pinyinOfName } = require('../lib/tune_index_file');
const { checkRows, tonesOfCharacters } = require('../lib/engine');
const { fitModelTexts } = require('../lib/self_fit');

// A form as the books' transcription writes it.
function bookForm(tones, marks, texts, rhymes) {
  return { ge_lyu_str: tones, ge_lyu_sep: marks, ci_sep: texts, rhyme_pos: rhymes };
}

function dataDirWith(psy) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'patterns-'));
  fs.writeFileSync(path.join(dir, 'psy.dat'), encodeGbk(psy));
  return dir;
}

test('a form reads into phrases by the marks after them', () => {
  const cases = [
    {
      name: 'a rhyme-kind label after the last phrase of a sentence is a mark, not a tone',
      form: bookForm('仄仄仄平平仄平仄', ['仄仄仄平平仄仄韵', '平仄韵'], ['一点露珠凝冷', '波影'], [5, 7]),
      phrases: [[0, 6, 'rhyme', null], [6, 8, 'rhyme', null]],
    },
    {
      name: 'a change of rhyme, a pause and a sentence end',
      form: bookForm('平仄平平仄平平', ['平仄读平平句仄平平换平韵'], ['春风　又绿　江南岸'], [6]),
      phrases: [[0, 2, 'pause', null], [2, 4, 'sentence', null], [4, 7, 'rhyme', '平']],
    },
    {
      name: 'a repeated phrase rhymes only where the book lists a rhyme',
      form: bookForm('平仄仄平仄仄仄仄平平平', ['平仄仄句平仄仄叠仄仄平平平韵'], ['朝元路　朝元路　同驾玉华君'], [10]),
      phrases: [[0, 3, 'sentence', null], [3, 6, 'sentence', null], [6, 11, 'rhyme', null]],
    },
    {
      name: 'refrain words between the phrases are a pause',
      form: bookForm('平平仄仄仄平平', ['平平仄仄竹枝仄平平女儿　韵'], ['芙蓉并蒂　　一心连'], [6]),
      phrases: [[0, 4, 'pause', null], [4, 7, 'rhyme', null]],
    },
  ];
  for (const { name, form, phrases } of cases) {
    const parsed = parseForm(form);
    assert.equal(parsed.problem, undefined, name);
    assert.deepEqual(parsed.phrases.map((p) => [p.start, p.end, p.kind, p.change]), phrases, name);
  }
  assert.match(parseForm(bookForm('平平', ['平仄韵'], ['春风'], [1])).problem, /tones/);
  assert.match(parseForm(bookForm('平平', ['平平韵'], ['春风'], [0])).problem, /rhyme/);
});

test('rows: a phrase a row up to 28, then joins across pauses first, phrases cut only when nothing else fits', () => {
  const phrases = (lengths, kinds) => {
    let start = 0;
    return lengths.map((length, i) => ({ start, end: (start += length), kind: kinds[i % kinds.length] }));
  };
  const short = layoutRows(phrases([4, 5], ['sentence']));
  assert.deepEqual(short.rows, [{ start: 0, end: 4 }, { start: 4, end: 9 }]);

  // 29 phrases of 3: one join needed; the only pause is between phrases 10 and 11.
  const kinds = Array.from({ length: 29 }, (_, i) => (i === 10 ? 'pause' : 'sentence'));
  const joined = layoutRows(phrases(Array(29).fill(3), kinds));
  assert.equal(joined.rows.length, 28);
  assert.deepEqual(joined.rows[10], { start: 30, end: 36 });
  assert.equal(joined.cutPhrases, 0);

  const long = layoutRows(phrases(Array(40).fill(6), ['sentence']));
  assert.ok(long.rows.length <= 28 && long.rows.every((row) => row.end - row.start <= 10));
  assert.ok(long.cutPhrases > 0);
  assert.match(layoutRows(phrases(Array(30).fill(10), ['sentence'])).problem, /do not fit/);
});

test('model rows carry the annotations the marking removes whole', () => {
  const parsed = parseForm(bookForm('平仄平平仄平平平平', ['平仄读平平句仄平平换平韵', '平平叠韵'],
    ['春风　又绿　南韵读', '叠字'], [6, 8]));
  const rows = [{ start: 0, end: 4 }, { start: 4, end: 7 }, { start: 7, end: 9 }];
  assert.deepEqual(modelRowsOf(parsed, rows), ['春风(逗)又绿(句)', '南韻讀(换平韵)', '疊字(韵)']);
  // Two oblique rhymes of two classes: the second changes the rhyme, marked or not.
  for (const marks of [['平仄韵', '平仄换仄韵'], ['平仄韵', '平仄韵']]) {
    const changing = parseForm({ ...bookForm('平仄平仄', marks, ['春雨', '秋月'], [1, 3]), yun_classify: { 0: [1], 1: [3] } });
    assert.deepEqual(modelRowsOf(changing, [{ start: 0, end: 2 }, { start: 2, end: 4 }]), ['春雨(韵)', '秋月(换仄韵)']);
  }
  assert.deepEqual(rhythmRowsOf(rows, symbolsOf(parsed, (p) => parsed.tones[p])), ['○●○○', '●○△', '○△']);
});

test('free positions from the Song instances only where the book gives one example', () => {
  const form = {
    tones: [...'平仄平平'], rhymeTones: new Map([[3, '平']]),
    instances: [...Array(8).fill([...'天地人来']), [...'山水水来'], [...'山水水来']],
  };
  const tone = (character) => ({ 天: '○', 地: '●', 人: '○', 来: '○', 山: '○', 水: '●' }[character]);
  // position 2: 8 level, 2 oblique (80%, agrees); every position agrees
  assert.deepEqual(tonesOfForm(form, tone), { tones: [...'平仄平平'], freed: 0 });
  const disagreeing = { ...form, instances: [...form.instances.slice(0, 7), ...Array(3).fill([...'山水水来'])] };
  assert.deepEqual(tonesOfForm(disagreeing, tone).tones, [...'平仄中平']);
  const opposite = { ...form, tones: [...'仄仄平平'] };
  assert.deepEqual(tonesOfForm(opposite, tone).tones, [...'中仄平平'], 'the corpus against the book: either');
  assert.deepEqual(tonesOfForm({ ...disagreeing, tones: [...'平中平平'] }, tone).tones, [...'平中平平'], 'the book marks 中');
  assert.deepEqual(tonesOfForm({ ...disagreeing, instances: disagreeing.instances.slice(1) }, tone).tones,
    [...'平仄平平'], 'fewer than 10 instances');
});

test('names: the tune for the first form, characters and 之二 … 之二十一 for the others', () => {
  const patterns = [42, 42, 44, 42].map((n) => ({ form: { tones: Array(n) } }));
  nameForms('浣溪沙', patterns);
  assert.deepEqual(patterns.map((p) => p.name), ['浣溪沙', '浣溪沙·42字之二', '浣溪沙·44字', '浣溪沙·42字之三']);
  const many = Array.from({ length: 22 }, () => ({ form: { tones: Array(102) } }));
  nameForms('水龙吟', many);
  assert.deepEqual([9, 10, 11, 19, 20, 21].map((i) => many[i].name.split('字')[1]),
    ['之十', '之十一', '之十二', '之二十', '之二十一', '之二十二']);
});

test('a Song ci is written in the closest form of its length', () => {
  const forms = [
    parseForm(bookForm('平平平平平平平平', ['平平平平韵', '平平平平韵'], ['一二三四', '五六七八'], [3, 7])),
    parseForm(bookForm('平平平平平平平平', ['平平句平平平平平平韵'], ['一二　三四五六七八'], [7])),
    parseForm(bookForm('平平平', ['平平平韵'], ['一二三'], [2])),
  ];
  assert.equal(formOfInstance(parseInstance('春风又绿，江南两岸。'), forms), 0);
  assert.equal(formOfInstance(parseInstance('春风，又绿江南两岸。'), forms), 1);
  assert.equal(formOfInstance(parseInstance('春，风又，绿江，南两，岸。'), forms), -1);
});

test('the regulated forms', () => {
  const patterns = regulatedPatterns();
  assert.equal(patterns.length, 16);
  const byName = Object.fromEntries(patterns.map((pattern) => [pattern.name, pattern]));
  assert.deepEqual(byName['七绝·平起首句入韵'].rhythmRows, ['⊙○⊙●●○△', '⊙●○○●●△', '⊙●⊙○○●●', '⊙○⊙●●○△']);
  assert.deepEqual(byName['五绝·仄起首句不入韵'].rhythmRows, ['⊙●○○●', '○○●●△', '⊙○○●●', '⊙●●○△']);
  for (const pattern of patterns) {
    pattern.modelRows.forEach((row, i) =>
      assert.equal(row.endsWith('(韵)'), pattern.rhythmRows[i].endsWith('△'), pattern.name));
  }
});

test('corpus texts and tune names', () => {
  assert.equal(tuneNameOf('望江南・忆江南'), '望江南');
  assert.deepEqual(parseInstance('正千林、风霜□落。'), { phrases: ['正千林', '风霜□落'], marks: ['、', '。'] });
  assert.equal(parseInstance('（注）风霜摇落。'), null);
});

test('gl.dat is GBK with CR LF and refuses what the program would misread', () => {
  const pattern = { name: '甲', rhythmRows: ['○●', '●△'], modelRows: ['平仄(句)', '仄平(韵)'] };
  assert.equal(decodeGbk(patternFileBytes([pattern])), '甲\r\n○●-●△\r\n平仄(句)-仄平(韵)\r\n');
  assert.throws(() => patternFileBytes([pattern, pattern]), /repeated/);
  assert.throws(() => patternFileBytes([{ ...pattern, rhythmRows: ['○－', '●△'] }]), /rhythm row/);
  assert.equal(isGbkEncodable('⊙◎△▲·'), true);
  assert.equal(isGbkEncodable('𠀀'), false);
});

test('the tune index: one line a tune, the pinyin of the tune name', () => {
  assert.deepEqual(pinyinOfName('三登乐', 'sandengle', ['sdy', 'sandengyue']), { pinyin: 'sandengyue', initials: 'sdy' });
  assert.deepEqual(pinyinOfName('三台（大曲）', 'santaidaqu', ['santaidaqu', 'stdq']), { pinyin: 'santaidaqu', initials: 'stdq' });
  const tune = { names: ['归字谣', '苍梧谣'], pinyins: ['cwy', 'cangwuyao', 'gzy', 'guiziyao'], fullPinyin: 'guiziyao',
    patterns: ['归字谣', '归字谣·17字'] };
  assert.equal(decodeGbk(tuneIndexBytes([tune])), '归字谣,苍梧谣,guiziyao,gzy,cwy|cangwuyao|gzy|guiziyao,归字谣|归字谣·17字\r\n');
  assert.throws(() => tuneIndexBytes([{ ...tune, patterns: ['甲,乙'] }]), /separator/);
});

test('the program marks and checks for the generator', async () => {
  const dir = dataDirWith('春,1,0,x\r\n风,1,0,x\r\n又,1,1,x\r\n绿,1,1,x\r\n');
  const tones = await tonesOfCharacters([...'春风又绿韵无'], dir);
  assert.deepEqual([...tones], [['又', '●'], ['无', '空'], ['春', '○'], ['绿', '●'], ['风', '○']]);
  const report = await checkRows(['○○●△'], ['春风又绿(韵)'], dir);
  assert.deepEqual([report.judged, report.fits, report.lines[0].marks], [4, 3, '★★★¤']);
});

test('a model text that contradicts its pattern frees the position, a shifted one is unfit', async () => {
  const dir = dataDirWith('春,1,0,x\r\n风,1,0,x\r\n又,1,1,x\r\n绿,1,1,x\r\n');
  const patterns = [
    { name: '甲', kind: 'ci', rhythmRows: ['●○●▲'], modelRows: ['春风又绿(韵)'] },
    { name: '乙', kind: 'ci', rhythmRows: ['○○△'], modelRows: ['春风又(韵)'] },
    { name: '丙', kind: 'ci', rhythmRows: ['○○●●'], modelRows: ['春风句绿(韵)'] },
  ];
  const counts = await fitModelTexts(patterns, dir);
  assert.deepEqual(patterns[0].rhythmRows, ['⊙○●▲']);
  assert.deepEqual(patterns[1].rhythmRows, ['○○⊙']);
  assert.deepEqual(patterns[1].freedRhymes, [{ row: 0, k: 2, character: '又', tone: '●', symbol: '△' }]);
  assert.match(patterns[2].unfit, /句/);
  assert.deepEqual([counts.freedPositions, counts.freedRhymes.length], [1, 1]);
  await assert.rejects(fitModelTexts([{ name: '丁', kind: 'regulated', rhythmRows: ['●'], modelRows: ['春'] }], dir));
});

test('tune names: a label pair names the tune its poems fit; published names say where', () => {
  const { tuneOfPair } = require('../lib/tune_names');
  const { PUBLISHED_TUNE_NAMES } = require('../lib/published_tune_names');
  const form = parseForm(bookForm('平平平平平平平平', ['平平平平韵', '平平平平韵'], ['一二三四', '五六七八'], [3, 7]));
  const tune = (name, forms) => ({ names: [name], parsedForms: forms, written: 0 });
  const yi = tune('甲调', [form]);
  const other = tune('乙调', []);
  const find = (name) => ({ 甲调: [yi], 乙调: [other] }[name] || []);
  const poem = (label, text) => ({ label, text });
  assert.equal(tuneOfPair({ names: ['丙名', '甲调'], poems: [poem('丙名・甲调', '春风又绿，江南两岸。')] }, find), yi);
  assert.equal(tuneOfPair({ names: ['丙名', '乙调'], poems: [poem('丙名・乙调', '春风又绿，江南两岸。')] }, find), null);
  assert.equal(tuneOfPair({ names: ['百字歌', '自度曲'], poems: [poem('百字歌・自度曲', '春风又绿，江南两岸。')] }, find), null);
  for (const [tuneName, names, source] of PUBLISHED_TUNE_NAMES) {
    assert.ok(source, `${tuneName}: every published name says where`);
    assert.ok(names.every((name) => /^\p{Script=Han}+$/u.test(name) && name !== tuneName), tuneName);
  }
});
