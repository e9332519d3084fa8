'use strict';
// Three disjoint random samples of Tang poems shaped as regulated verse (four
// or eight lines, all of five or all of seven characters) from the 全唐诗 of
// chinese-poetry: one to look at while working on the judgement, two held
// out and judged only for the report (their poems are never read one by one;
// the second was drawn after the first had been looked at too often to count
// as unseen). Fixed seeds, so every run is the same. Beside them the
// regulated poems of 唐诗三百首 and of 千家诗 (Tang and Song), whose forms the
// anthologies name themselves; 千家诗 was added last and only its totals read.
//
// Shape alone still lets in 古体 (寒山, 拾得, 古风 of eight lines). The
// survey program therefore judges each sample twice: whole, and narrowed to
// 近体 by a test of its own that the judgement does not share: the even
// lines rhyme on level tones, and every line but at most one is a 律句 —
// its second, fourth (and sixth) positions alternate in tone, "二四（六）
// 分明", or it is 王力's special form (仄仄)平平仄平仄 (《汉语诗律学》). 王力
// sets the 律句 against the 古风, which shuns it; that test needs none of
// the finer rules (孤平, 拗救, 粘对) that the judgement is measured on.
//   node sample.js OUT_DIR [COUNT]

const fs = require('fs');
const path = require('path');

const { shuffled } = require('./seeded_shuffle');

const CORPUS_DIR = path.join(__dirname, 'node_modules', 'chinese-poetry', 'dist', 'quantangshi');
const TUNING_SEED = 20261213;
const HELD_OUT_SEED = 1213;
const SECOND_HELD_OUT_SEED = 4651;


// The lines of a poem cut at its sentence marks, or null when anything but
// Han characters and those marks is in it.
function linesOf(paragraphs) {
  const lines = [];
  let current = '';
  for (const character of paragraphs.join('')) {
    if ('，。？！；'.includes(character)) {
      if (!current) return null;
      lines.push(current);
      current = '';
    } else if (/\p{Script=Han}/u.test(character) && character !== '□') {
      current += character;
    } else {
      return null;
    }
  }
  return current ? null : lines;
}

// The sample row of a poem whose lines are shaped as regulated verse: four
// or eight lines, all of five or all of seven characters; else null.
function shapedRow(author, title, paragraphs) {
  const lines = linesOf(paragraphs);
  if (!lines || (lines.length !== 4 && lines.length !== 8)) return null;
  const length = [...lines[0]].length;
  if ((length !== 5 && length !== 7) || lines.some((line) => [...line].length !== length)) return null;
  return `${author}\t${title}\t${lines.join('|')}`;
}

function shapedPoems() {
  const files = fs.readdirSync(CORPUS_DIR).filter((name) => /^poet\.tang\.\d+\.json$/.test(name))
    .sort((a, b) => Number(a.match(/\d+/)[0]) - Number(b.match(/\d+/)[0]));
  const poems = [];
  for (const file of files) {
    for (const poem of JSON.parse(fs.readFileSync(path.join(CORPUS_DIR, file), 'utf8'))) {
      const row = shapedRow(poem.author, poem.title, poem.paragraphs || []);
      if (row) poems.push(row);
    }
  }
  return poems;
}

const ANTHOLOGY_FORMS = new Set(['五言絕句', '七言絕句', '五言律詩', '七言律詩']);

// The poems of an anthology's regulated sections, shaped as regulated verse;
// a poem of several (其一, 其二 …) gives each of them.
function anthologyPoems(file) {
  const anthology = JSON.parse(fs.readFileSync(path.join(CORPUS_DIR, '..', 'mengxue', file), 'utf8'));
  const poems = [];
  const add = (author, title, paragraphs) => {
    const row = shapedRow(author, title, paragraphs);
    if (row) poems.push(row);
  };
  for (const section of anthology.content) {
    if (!ANTHOLOGY_FORMS.has(section.type)) continue;
    for (const poem of section.content) {
      const paragraphs = poem.paragraphs || [];
      if (paragraphs.every((paragraph) => typeof paragraph === 'string')) {
        add(poem.author, poem.chapter, paragraphs);
      } else {
        for (const part of paragraphs) add(poem.author, `${poem.chapter} ${part.subchapter}`, part.paragraphs || []);
      }
    }
  }
  return poems;
}

function main() {
  const outDir = process.argv[2];
  const count = Number(process.argv[3] || 900);
  const pool = shapedPoems();
  const tuning = shuffled(pool, TUNING_SEED).slice(0, count);
  const taken = new Set(tuning);
  const heldOut = shuffled(pool.filter((poem) => !taken.has(poem)), HELD_OUT_SEED).slice(0, count);
  heldOut.forEach((poem) => taken.add(poem));
  const secondHeldOut = shuffled(pool.filter((poem) => !taken.has(poem)), SECOND_HELD_OUT_SEED).slice(0, count);
  fs.mkdirSync(outDir, { recursive: true });
  fs.writeFileSync(path.join(outDir, 'tuning.txt'), tuning.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'held-out.txt'), heldOut.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'held-out-2.txt'), secondHeldOut.join('\n') + '\n');
  const anthology = anthologyPoems('tangshisanbaishou.json');
  fs.writeFileSync(path.join(outDir, 'anthology.txt'), anthology.join('\n') + '\n');
  const familiar = anthologyPoems('qianjiashi.json');
  fs.writeFileSync(path.join(outDir, 'qianjiashi.txt'), familiar.join('\n') + '\n');
  console.log(`${pool.length} poems shaped as regulated verse; ${tuning.length} + ${heldOut.length} + ${secondHeldOut.length} sampled;`
    + ` ${anthology.length} regulated poems of 唐诗三百首, ${familiar.length} of 千家诗`);
}

main();
