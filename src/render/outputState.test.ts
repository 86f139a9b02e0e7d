import { describe, expect, it } from 'vitest';
import {
  DEFAULT_BG_VIDEO, INITIAL_OUTPUT_STATE, clockText, isAnythingCleared, outputStatusText, previewBadge, previewClearing,
  restoredOutput, toggledOutput, videoFileName, volumeIcon, withVolume, type OutputState,
} from './outputState';

const state = (over: Partial<OutputState>): OutputState => ({ ...INITIAL_OUTPUT_STATE, ...over });

describe('output switches', () => {
  it('toggles each switch on its own and restores all three', () => {
    let s = toggledOutput(INITIAL_OUTPUT_STATE, 'clearText');
    s = toggledOutput(s, 'isLive');
    expect(s).toEqual({ isLive: false, clearText: true, clearBg: false });
    expect(isAnythingCleared(s)).toBe(true);
    expect(restoredOutput()).toEqual(INITIAL_OUTPUT_STATE);
    expect(isAnythingCleared(restoredOutput())).toBe(false);
  });

  it.each<[Partial<OutputState>, string, string]>([
    [{ isLive: false, clearText: true, clearBg: true }, 'Nada está sendo projetado.', 'Saída desligada'],
    [{ clearText: true, clearBg: true }, 'Texto e fundo ocultos.', 'No ar · sem texto e fundo'],
    [{ clearText: true }, 'Texto oculto — só o fundo no ar.', 'No ar · sem texto'],
    [{ clearBg: true }, 'Fundo oculto — texto sobre preto.', 'No ar · sem fundo'],
    [{}, 'Projetando normalmente.', 'No ar'],
  ])('%o reads "%s" with the badge "%s"', (over, status, badge) => {
    expect(outputStatusText(state(over))).toBe(status);
    expect(previewBadge(state(over), true).text).toBe(badge);
    expect(previewBadge(state(over), false)).toEqual({ text: 'Prévia', tooltip: 'Você está vendo outro slide; a saída não mudou' });
  });

  it('marks the switched-off preview and names the slide on the air', () => {
    expect(previewBadge(state({ isLive: false }), true).off).toBe(true);
    expect(previewBadge(state({}), true).tooltip).toBe('Este slide está na saída agora');
  });

  it.each<[boolean, boolean, { hideText: boolean; blackBackground: boolean }]>([
    [true, true, { hideText: true, blackBackground: true }],
    [false, true, { hideText: false, blackBackground: false }],
    [true, false, { hideText: false, blackBackground: false }],
  ])('clears the preview in sync=%s projecting=%s as %o', (inSync, projecting, expected) => {
    expect(previewClearing(state({ clearText: true, clearBg: true }), inSync, projecting)).toEqual(expected);
  });
});

describe('background video state', () => {
  it('starts playing, muted, at half volume, without a seek', () => {
    expect(DEFAULT_BG_VIDEO).toEqual({ playing: true, volume: 0.5, muted: true, seekTo: null });
  });

  it.each<[string, { muted: boolean; volume: number }, number, { muted: boolean; volume: number }]>([
    ['raising the volume while muted unmutes', { muted: true, volume: 0.5 }, 0.3, { muted: false, volume: 0.3 }],
    ['moving it to 0 while muted stays muted', { muted: true, volume: 0.5 }, 0, { muted: true, volume: 0 }],
    ['moving it while sounding keeps sound', { muted: false, volume: 0.5 }, 0.9, { muted: false, volume: 0.9 }],
    ['values outside 0..1 are clamped', { muted: false, volume: 0.5 }, 3, { muted: false, volume: 1 }],
  ])('%s', (_, from, volume, expected) => {
    expect(withVolume({ ...DEFAULT_BG_VIDEO, ...from }, volume)).toMatchObject(expected);
  });

  it.each<[boolean, number, string]>([
    [true, 1, 'volume_off'],
    [false, 0, 'volume_off'],
    [false, 0.3, 'volume_down'],
    [false, 0.5, 'volume_up'],
  ])('shows muted=%s volume=%s as %s', (muted, volume, icon) => {
    expect(volumeIcon({ ...DEFAULT_BG_VIDEO, muted, volume })).toBe(icon);
  });

  it.each<[number | null, string]>([[null, '00:00'], [NaN, '00:00'], [0, '00:00'], [61.9, '01:01'], [3599, '59:59']])(
    'writes %s seconds as %s', (seconds, text) => expect(clockText(seconds)).toBe(text),
  );

  it.each<[string | null, string]>([
    ['/home/ana/Vídeos/fundo.mp4', 'fundo.mp4'],
    ['http://127.0.0.1:9/t/fundo%20azul.webm?v=2', 'fundo%20azul.webm'],
    ['C:\\Mídia\\loop.mov', 'loop.mov'],
    ['', 'video.mp4'],
    [null, 'video.mp4'],
  ])('names %s as %s', (path, name) => expect(videoFileName(path)).toBe(name));
});
