import { describe, expect, it, vi } from 'vitest';
import { createCommandGate, IGNORED_MESSAGE } from './commandGate';

function gate() {
  let time = 0;
  const log = { warn: vi.fn() };
  const subject = createCommandGate(() => time, log);
  return { subject, log, advance: (ms: number) => (time += ms) };
}

const clear = (cmdId?: string) => ({ type: 'clear-text', ...(cmdId ? { cmdId } : {}) });
const addSong = { type: 'add-song', item: { title: 'x' } };

describe('command gate', () => {
  it('applies a cmdId once per code, and again after a new code', () => {
    const { subject, advance } = gate();
    expect(subject.admit(clear('a1'))).toEqual({ type: 'clear-text' });
    advance(500);
    expect(subject.admit(clear('a1'))).toBeNull();
    expect(subject.admit(clear())).not.toBeNull();
    subject.reset();
    expect(subject.admit(clear('a1'))).not.toBeNull();
  });

  it('remembers the last 256 ids', () => {
    const { subject, advance } = gate();
    for (let i = 0; i <= 256; i += 1) {
      subject.admit(clear(`id${i}`));
      advance(200);
    }
    expect(subject.admit(clear('id0'))).not.toBeNull();
    advance(200);
    expect(subject.admit(clear('id256'))).toBeNull();
  });

  it('lets 10 commands a second and 30 additions a minute through', () => {
    const { subject, advance } = gate();
    const burst = Array.from({ length: 12 }, () => subject.admit(clear()));
    expect(burst.filter(Boolean)).toHaveLength(10);
    advance(1000);
    expect(subject.admit(clear())).not.toBeNull();

    let added = 0;
    for (let i = 0; i < 40; i += 1) {
      if (subject.admit(addSong)) added += 1;
      advance(1000);
    }
    expect(added).toBe(30);
    advance(20_000);
    expect(subject.admit(addSong)).not.toBeNull();
  });

  it('logs the type and reason, one line per reason a second, never the payload', () => {
    const { subject, log, advance } = gate();
    subject.admit({ type: 'step', dir: 3, secret: 'segredo' });
    subject.admit({ type: 'step', dir: 5 });
    subject.admit({ type: 'tema' });
    advance(1000);
    subject.admit({ type: 'step', dir: 0 });
    expect(log.warn.mock.calls).toEqual([
      [IGNORED_MESSAGE, 'step', 'campo inválido: dir'],
      [IGNORED_MESSAGE, '?', 'tipo desconhecido'],
      [IGNORED_MESSAGE, 'step', 'campo inválido: dir'],
    ]);
  });
});
