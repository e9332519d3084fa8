'use strict';
// The ci recognition is measured on. The held-out set is the 五代 ci of
// chinese-poetry (花间集 and 南唐二主词): the pattern library is derived from
// the Song ci only, and nothing in the recognition was tuned on these. The
// tuning set is a sample of the Song ci, which the library was derived from.

const fs = require('fs');
const path = require('path');

const DIST_DIR = path.join(__dirname, '..', 'node_modules', 'chinese-poetry', 'dist');
const HUAJIAN_DIR = path.join(DIST_DIR, 'wudaishici', 'huajianji');
const NANTANG_FILE = path.join(DIST_DIR, 'wudaishici', 'nantang', 'poetrys.json');
const SONG_DIR = path.join(DIST_DIR, 'songci');
const SONG_SAMPLE_STEP = 20;

// "望江南・忆江南" and "清平乐·上陽春晚" are labelled with the first name.
function tuneNameOf(rhythmic) {
  return rhythmic.split(/[・·]/)[0].trim();
}

function instance(source, index, poem) {
  return {
    id: `${source}:${index}`,
    tune: tuneNameOf(poem.rhythmic || ''),
    text: poem.paragraphs.join('\n'),
  };
}

function heldOutCi() {
  const poems = [];
  const juan = fs.readdirSync(HUAJIAN_DIR).filter((name) => /^huajianji-\d+-juan\.json$/.test(name))
    .sort((a, b) => Number(a.split('-')[1]) - Number(b.split('-')[1]));
  for (const file of juan) {
    const source = `huajianji-${file.split('-')[1]}`;
    JSON.parse(fs.readFileSync(path.join(HUAJIAN_DIR, file), 'utf8'))
      .forEach((poem, i) => poems.push(instance(source, i, poem)));
  }
  JSON.parse(fs.readFileSync(NANTANG_FILE, 'utf8')).forEach((poem, i) => poems.push(instance('nantang', i, poem)));
  return poems;
}

// Every twentieth ci of the Song files, in file order.
function songSample() {
  const files = fs.readdirSync(SONG_DIR).filter((name) => /^ci\.song\.\d+\.json$/.test(name))
    .sort((a, b) => Number(a.split('.')[2]) - Number(b.split('.')[2]));
  const poems = [];
  for (const file of files) {
    JSON.parse(fs.readFileSync(path.join(SONG_DIR, file), 'utf8')).forEach((poem, i) => {
      if (i % SONG_SAMPLE_STEP === 0) poems.push(instance(file.replace(/\.json$/, ''), i, poem));
    });
  }
  return poems;
}

module.exports = { heldOutCi, songSample, tuneNameOf };
