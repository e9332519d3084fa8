'use strict';
// The Song ci of chinese-poetry, cut into phrases at its punctuation.

const fs = require('fs');
const path = require('path');

const DIST_DIR = path.join(__dirname, '..', 'node_modules', 'chinese-poetry', 'dist');
const CORPUS_DIR = path.join(DIST_DIR, 'songci');
const RANK_DIR = path.join(DIST_DIR, 'rank', 'ci');
const PHRASE_ENDS = new Set(['，', '。', '、']);
const UNKNOWN_TUNE = '失调名';
const LOST_CHARACTER = '□';

// "望江南・忆江南" is 望江南 under another of its names.
function tuneNameOf(rhythmic) {
  return rhythmic.split('・')[0].trim();
}

function corpusFiles() {
  const order = (name) => {
    const number = name.match(/^ci\.song\.(\d+)\.json$/);
    return number ? [0, Number(number[1]), name] : [1, 0, name];
  };
  return fs.readdirSync(CORPUS_DIR)
    .filter((name) => /^ci\.song\..*\.json$/.test(name))
    .sort((a, b) => {
      const [x, y] = [order(a), order(b)];
      return x[0] - y[0] || x[1] - y[1] || (x[2] < y[2] ? -1 : x[2] > y[2] ? 1 : 0);
    });
}

// An instance: its phrases (characters only) and the mark that ended each.
// A lost character "□" keeps its position; texts holding anything else but
// Han characters and the three marks (stray kana, notes in brackets) are left
// out: their positions cannot be trusted.
function parseInstance(text) {
  const phrases = [];
  const marks = [];
  let current = '';
  for (const character of text) {
    if (PHRASE_ENDS.has(character)) {
      if (!current) return null;
      phrases.push(current);
      marks.push(character);
      current = '';
    } else if (character === LOST_CHARACTER || /\p{Script=Han}/u.test(character)) {
      current += character;
    } else {
      return null;
    }
  }
  if (current || phrases.length === 0) return null;
  return { phrases, marks };
}

// How often a poem is found on the web (the corpus's own ranking), by
// position in its file; 0 where the ranking does not line up with the file.
function fameOf(file, poems) {
  const rankFile = path.join(RANK_DIR, file.replace(/^ci\.song\./, 'ci.song.rank.'));
  const fame = poems.map(() => 0);
  if (!fs.existsSync(rankFile)) return fame;
  const ranks = JSON.parse(fs.readFileSync(rankFile, 'utf8'));
  if (ranks.length !== poems.length) return fame;
  return poems.map((poem, i) =>
    ranks[i].author === poem.author && ranks[i].rhythmic === poem.rhythmic ? Number(ranks[i].baidu) || 0 : 0);
}

function loadSongCi() {
  const poems = [];
  for (const file of corpusFiles()) {
    const filePoems = JSON.parse(fs.readFileSync(path.join(CORPUS_DIR, file), 'utf8'));
    const fame = fameOf(file, filePoems);
    filePoems.forEach((poem, i) => {
      poems.push({
        tune: tuneNameOf(poem.rhythmic),
        label: poem.rhythmic.trim(),
        author: poem.author,
        text: poem.paragraphs.join(''),
        fame: fame[i],
      });
    });
  }
  return poems;
}

module.exports = { loadSongCi, parseInstance, tuneNameOf, UNKNOWN_TUNE, LOST_CHARACTER };
