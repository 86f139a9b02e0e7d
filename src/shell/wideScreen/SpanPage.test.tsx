import { act, cleanup, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PROJECTOR_CHANNEL } from '../../live/projection/projectorChannel';
import { builtinLayouts } from '../../render/builtinLayouts';
import { defaultTheme } from '../../model/theme';
import { SpanPage } from './SpanPage';

const main = builtinLayouts()[0];
const screenSetup = {
  canvas: { width: 3840, height: 1080 }, outputType: 'main',
  slices: [{ id: 'slice-a', name: 'Tela 1', source: { x: 0, y: 0, w: 1920, h: 1080 }, display: { x: 0, y: 0, w: 1920, h: 1080 } }],
};
const span = (content: string, layout: unknown = main) => ({
  span: { theme: { ...defaultTheme(), transitionType: 'none' }, content, isLive: true, type: 'main', layout, screenSetup, testPattern: false },
});
const unDrawable = { ...main, layers: [null] };

describe('the span page', () => {
  let control: BroadcastChannel;
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    control = new BroadcastChannel(PROJECTOR_CHANNEL);
  });
  afterEach(() => {
    cleanup();
    control.close();
    vi.restoreAllMocks();
  });

  const send = (outputs: unknown) =>
    act(async () => {
      control.postMessage({ type: 'UPDATE_MULTI', outputs });
      await new Promise((r) => setTimeout(r, 20));
    });

  it('keeps the last drawn frame up when a frame fails to draw, and stays usable after', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<SpanPage />);
    await send(span('Castelo forte'));
    expect(screen.getByTestId('fatia').textContent).toContain('Castelo forte');

    await send(span('Não desenha', unDrawable));
    expect(screen.getByTestId('fatia').textContent).toContain('Castelo forte');
    expect(errors).toHaveBeenCalledWith('Erro ao desenhar a Tela Ampla; o último quadro continua no ar:', expect.anything());

    await send(span('Grandioso és tu'));
    expect(screen.getByTestId('fatia').textContent).toContain('Grandioso és tu');
  });

  it('places each slice at its display in the union, and follows a changed set-up between slides', async () => {
    const two = (secondX: number) => ({
      ...screenSetup,
      slices: [0, secondX].map((x, i) => ({ id: `slice-${i}`, name: `Tela ${i + 1}`, source: { x: i * 1920, y: 0, w: 1920, h: 1080 }, display: { x: 1920 + x, y: 0, w: 1920, h: 1080 } })),
    });
    const lefts = () => screen.getAllByTestId('fatia').map((box) => box.style.left);
    render(<SpanPage />);
    await send({ span: { ...span('Santo').span, screenSetup: two(1920) } });
    expect(lefts()).toEqual(['0px', '1920px']);
    await send({ span: { ...span('Santo, santo').span, screenSetup: two(1720) } });
    expect(lefts()).toEqual(['0px', '1720px']);
    expect(screen.getAllByTestId('fatia')[1].textContent).toContain('Santo, santo');
  });

  it('stays black when the very first frame fails to draw', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<SpanPage />);
    await send(span('Não desenha', unDrawable));
    expect(screen.getByTestId('tela-ampla').textContent).toBe('');
    expect(errors.mock.calls.filter(([text]) => String(text).startsWith('Erro ao desenhar a Tela Ampla'))).toHaveLength(1);
  });
});
