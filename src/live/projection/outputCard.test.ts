import { describe, expect, it } from 'vitest';
import type { OutputKind } from '../../model/layoutTypes';
import { cardAction, cardKind } from './outputCard';
import type { ScreenRecord } from './screenRecords';

const record = (label: string, forcedType?: OutputKind): ScreenRecord => ({ id: 'x', label, width: 1, height: 1, left: 0, top: 0, isPrimary: false, forcedType });

describe('an outputs panel card', () => {
  it.each<[string, ScreenRecord, ScreenRecord | undefined, OutputKind | undefined, OutputKind, string]>([
    ['a closed monitor named Stage Right', record('Stage Right'), undefined, undefined, 'stage', 'Ativar'],
    ['a closed monitor', record('HDMI-1'), undefined, undefined, 'main', 'Ativar'],
    ['an open output in its kind', record('HDMI-1'), record('HDMI-1', 'lobby'), undefined, 'lobby', 'Desativar'],
    ['an open output whose kind was changed', record('HDMI-1'), record('HDMI-1', 'lobby'), 'background', 'background', 'Atualizar'],
    ['a closed card with a picked kind', record('Stage Right'), undefined, 'main', 'main', 'Ativar'],
  ])('%s', (_, shown, open, picked, kind, action) => {
    expect(cardKind(shown, open, picked)).toBe(kind);
    expect(cardAction(open, cardKind(shown, open, picked))).toBe(action);
  });
});
