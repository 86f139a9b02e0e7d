import { act, cleanup, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PROJECTOR_CHANNEL } from '../../live/projection/projectorChannel';
import { builtinLayouts } from '../../render/builtinLayouts';
import { defaultTheme } from '../../model/theme';
import { ProjectorPage } from './ProjectorPage';

const main = builtinLayouts()[0];
const frame = (content: unknown, layout: unknown = main) => ({ theme: { ...defaultTheme(), transitionType: 'none' }, content, isLive: true, type: 'main', layout });

describe('the projector page', () => {
  let control: BroadcastChannel;
  const received: unknown[] = [];
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    control = new BroadcastChannel(PROJECTOR_CHANNEL);
    control.onmessage = (event) => received.push(event.data);
  });
  afterEach(() => {
    cleanup();
    control.close();
    received.length = 0;
    vi.restoreAllMocks();
  });

  const send = (message: unknown) =>
    act(async () => {
      control.postMessage(message);
      await new Promise((r) => setTimeout(r, 20));
    });

  it('asks for its frame, draws its own entry, and keeps the last good one through bad messages', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    render(<ProjectorPage outputId="HDMI-1" />);
    await act(() => new Promise((r) => setTimeout(r, 20)));
    expect(received).toContainEqual({ type: 'REQUEST_INITIAL', outputId: 'HDMI-1' });

    await send({ type: 'UPDATE_MULTI', outputs: { 'HDMI-1': frame('Castelo forte') } });
    expect(screen.getByTestId('aspect-box').textContent).toContain('Castelo forte');

    await send({ type: 'UPDATE_MULTI', outputs: { other: frame('Outra saída') } });
    await send({ type: 'UPDATE_MULTI', outputs: 'nada' });
    await send({ type: 'UPDATE_MULTI', outputs: { 'HDMI-1': frame('Quebrado', { layers: 'x' }) } });
    expect(screen.getByTestId('aspect-box').textContent).toContain('Castelo forte');

    await send({ type: 'UPDATE_MULTI', outputs: { 'HDMI-1': frame('Não desenha', { ...main, layers: [null] }) } });
    expect(screen.getByTestId('aspect-box').textContent).toContain('Castelo forte');
    expect(errors).toHaveBeenCalledWith(expect.stringContaining('o último quadro continua no ar'), expect.anything());

    await send({ type: 'UPDATE_MULTI', outputs: { 'HDMI-1': { ...frame('Some'), isLive: false } } });
    expect(screen.queryByTestId('slide-surface')).toBeNull();
  });

  it('turns a seek into the window event the background video obeys', async () => {
    const seen: unknown[] = [];
    window.addEventListener('bg-video-seek', (event) => seen.push((event as CustomEvent).detail));
    render(<ProjectorPage outputId="HDMI-1" />);
    await send({ type: 'BG_VIDEO_SEEK', time: 42 });
    expect(seen).toEqual([42]);
  });
});
