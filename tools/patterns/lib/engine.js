'use strict';
// The program's own prosody engine, the command-line checker yinjian-check:
// every tone and every check the generator relies on is the program's, read
// from the same psy.dat by the same code.

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const REPO_DIR = path.join(__dirname, '..', '..', '..');
const CHECKER = process.env.YINJIAN_CHECK || path.join(REPO_DIR, 'build', 'bin', 'yinjian-check');
const SHEET_LINES = 28;
const CHARACTERS_PER_LINE = 500;
const PARALLEL_RUNS = 2;
// Characters the marking removes from a line, so they cannot be asked for.
const REMOVED_BY_MARKING = new Set([...'\r\n,，。!！?？()（）韵读句叠 \u3000']);

function checkerPath() {
  if (!fs.existsSync(CHECKER))
    throw new Error(`${CHECKER} not found: build it first (cmake --build build --target yinjian-check) ` +
      'or name it in YINJIAN_CHECK');
  return CHECKER;
}

// Exit 1 of a batch: some poems could not be checked, each line says why.
function runChecker(args, input, parse = JSON.parse, acceptedExits = [0]) {
  return new Promise((resolve, reject) => {
    const child = spawn(checkerPath(), args, { stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (code) => {
      if (!acceptedExits.includes(code)) {
        reject(new Error(`yinjian-check ${args.join(' ')}: exit ${code}: ${Buffer.concat(err).toString('utf8').trim()}`));
        return;
      }
      resolve(parse(Buffer.concat(out).toString('utf8')));
    });
    child.stdin.end(input, 'utf8');
  });
}

// Marks the rows as the writing window marks a model text with 平水韵 and
// checks them against the rhythm rows: { judged, fits, lines: [{ tones,
// marks }] }, one line per row.
async function checkRows(rhythmRows, textRows, dataDir) {
  if (rhythmRows.length > SHEET_LINES) throw new Error(`${rhythmRows.length} rows do not fit the sheet`);
  const report = await runChecker(['--data-dir', dataDir, '--rhyme', 'pingshui', '--rhythm', rhythmRows.join('-'), '--json'],
    textRows.map((row) => `${row}\n`).join(''));
  return { judged: report.judged, fits: report.fits, lines: report.lines.slice(0, rhythmRows.length) };
}

// The tone mark the program gives each character ("○", "●" or "空"), asked
// for many at a time: a line of the sheet may be as long as it likes, its row
// as long, since the checker lays a poem along its pattern's rows.
async function tonesOfCharacters(characters, dataDir) {
  const asked = [...new Set(characters)].filter((character) => !REMOVED_BY_MARKING.has(character)).sort();
  const tones = new Map();
  const perRun = SHEET_LINES * CHARACTERS_PER_LINE;
  for (let from = 0; from < asked.length; from += perRun) {
    const chunk = asked.slice(from, from + perRun);
    const lines = [];
    for (let at = 0; at < chunk.length; at += CHARACTERS_PER_LINE) lines.push(chunk.slice(at, at + CHARACTERS_PER_LINE));
    const report = await checkRows(lines.map((line) => '⊙'.repeat(line.length)), lines.map((line) => line.join('')), dataDir);
    lines.forEach((line, i) => {
      const marks = [...report.lines[i].tones];
      if (marks.length !== line.length) throw new Error(`yinjian-check marked ${marks.length} of ${line.length} characters`);
      line.forEach((character, k) => tones.set(character, marks[k]));
    });
  }
  return tones;
}

// Checks many poems in one run (--batch, JSON Lines): one report per poem,
// in order, against the pattern library of dataDir. A poem is its text
// (the pattern recognised) or { text, pattern }; judge adds the verdict.
async function checkBatch(poems, dataDir, { judge = false } = {}) {
  const input = poems.map((poem, id) =>
    `${JSON.stringify({ ...(typeof poem === 'string' ? { text: poem } : poem), id })}\n`).join('');
  const lines = (output) => output.split('\n').filter((line) => line).map((line) => JSON.parse(line));
  const args = ['--data-dir', dataDir, '--rhyme', 'pingshui', '--batch', ...(judge ? ['--judge'] : [])];
  return runChecker(args, input, lines, [0, 1]);
}

// Runs fn(dir) with a data folder holding the dictionaries of dataDir, the
// library given and any other files given (name → bytes), removed afterwards.
const DICTIONARIES = ['psy.dat', 'zhxy.dat', 'clzy.dat'];

async function withLibrary(dataDir, libraryBytes, fn, otherFiles = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'patterns-library-'));
  try {
    for (const file of DICTIONARIES)
      if (fs.existsSync(path.join(dataDir, file))) fs.copyFileSync(path.join(dataDir, file), path.join(dir, file));
    fs.writeFileSync(path.join(dir, 'gl.dat'), libraryBytes);
    for (const [name, bytes] of Object.entries(otherFiles)) fs.writeFileSync(path.join(dir, name), bytes);
    return await fn(dir);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Runs fn over the items, a few at a time (the machine's two cores), keeping
// the order of the results.
async function mapInParallel(items, fn) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await fn(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: PARALLEL_RUNS }, worker));
  return results;
}

module.exports = { checkRows, checkBatch, withLibrary, tonesOfCharacters, mapInParallel, REMOVED_BY_MARKING };
