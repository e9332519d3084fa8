'use strict';
// Poems for comparing two builds of yinjian-check output for output: Tang
// poems (most shaped as regulated verse, some not) and Song ci from the
// pinned chinese-poetry, a fixed random draw. Each poem is written as a poet
// would type it: half with a line per sentence, half pasted as the book
// prints it (punctuation kept, a line per paragraph).
//   node checker_corpus.js OUT_DIR [REGULATED] [OTHER_TANG] [CI]
// Writes OUT_DIR/poems/NNNN.txt, OUT_DIR/batch.jsonl (the same poems, one
// JSON line each) and OUT_DIR/characters.txt (every character used, once).

const fs = require('fs');
const path = require('path');
const { mulberry32, shuffledBy } = require('./seeded_shuffle');

const DIST = path.join(__dirname, 'node_modules', 'chinese-poetry', 'dist');
const SEED = 2112;

// Several draws from one run of random numbers.
function draw(items, count, random) {
  return shuffledBy(items, random).slice(0, count);
}

function poemsOf(folder, pattern) {
  const files = fs.readdirSync(path.join(DIST, folder)).filter((name) => pattern.test(name)).sort();
  const poems = [];
  for (const file of files) {
    for (const poem of JSON.parse(fs.readFileSync(path.join(DIST, folder, file), 'utf8'))) {
      const paragraphs = (poem.paragraphs || []).filter((p) => typeof p === 'string' && p.trim());
      if (paragraphs.length && paragraphs.length <= 28) poems.push(paragraphs);
    }
  }
  return poems;
}

function sentences(paragraphs) {
  return paragraphs.join('').split(/[，。？！；、]/u).filter((line) => line.trim());
}

function regulatedShaped(paragraphs) {
  const lines = sentences(paragraphs);
  if (lines.length !== 4 && lines.length !== 8) return false;
  const length = [...lines[0]].length;
  return (length === 5 || length === 7) && lines.every((line) => [...line].length === length);
}

function main() {
  const outDir = process.argv[2];
  const [regulatedCount, otherCount, ciCount] = [3, 4, 5].map((i, k) => Number(process.argv[i] || [1200, 300, 1000][k]));
  const random = mulberry32(SEED);
  const tang = poemsOf('quantangshi', /^poet\.tang\.\d+\.json$/);
  const ci = poemsOf('songci', /^ci\.song\.\d+\.json$/).filter((p) => sentences(p).length <= 28);
  const chosen = [
    ...draw(tang.filter(regulatedShaped), regulatedCount, random),
    ...draw(tang.filter((p) => !regulatedShaped(p) && sentences(p).length <= 28), otherCount, random),
    ...draw(ci, ciCount, random),
  ];
  fs.mkdirSync(path.join(outDir, 'poems'), { recursive: true });
  const batch = [];
  const characters = new Set();
  chosen.forEach((paragraphs, index) => {
    const lines = index % 2 === 0 ? sentences(paragraphs) : paragraphs;
    const text = lines.join('\n') + '\n';
    const id = String(index).padStart(4, '0');
    fs.writeFileSync(path.join(outDir, 'poems', `${id}.txt`), text);
    batch.push(JSON.stringify({ text, pattern: '', id }));
    for (const character of text) if (/\p{Script=Han}/u.test(character)) characters.add(character);
  });
  fs.writeFileSync(path.join(outDir, 'batch.jsonl'), batch.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, 'characters.txt'), [...characters].join(''));
  console.log(`${chosen.length} poems, ${characters.size} characters`);
}

main();
