// The "Vídeo de Fundo" bar: the operator's controls of a theme's background video on the
// outputs. The control window keeps its own hidden, silent copy of the video only to know its
// position and length; the sound is heard on the projectors alone. While its video is the one on
// the air, the copy keeps in step with the outputs' clock, so the slider shows what they show.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { Tooltip } from '../../lib/ui/Tooltip';
import { displayAddress } from '../../render/backgroundSource';
import { clockText, videoFileName, volumeIcon } from '../../render/outputState';
import { useVideoLockStep } from '../../render/useVideoLockStep';
import { useProjection, useProjectionActions } from './useProjection';

export function BackgroundVideoBar({ video }: { video: string }) {
  const state = useProjection((s) => s.bgVideo);
  const { setVideoPlaying, setVideoMuted, setVideoVolume, seekVideo } = useProjectionActions();
  const copy = useRef<HTMLVideoElement>(null);
  const clock = useProjection((s) => (s.onAirVideo === video ? s.bgVideoClock : null));
  useVideoLockStep(copy, clock);
  const [position, setPosition] = useState(0);
  const [length, setLength] = useState<number | null>(null);

  useEffect(() => {
    const element = copy.current;
    if (!element) return;
    if (state.playing) element.play?.()?.catch?.(() => undefined);
    else element.pause?.();
  }, [state.playing, video]);

  useEffect(() => {
    if (copy.current) copy.current.volume = state.volume;
  }, [state.volume]);

  const seek = (seconds: number) => {
    if (copy.current) copy.current.currentTime = seconds;
    setPosition(seconds);
    seekVideo(seconds);
  };
  const silent = state.muted;

  return (
    <section data-testid="bg-video-bar" className="flex flex-col gap-2 rounded-xl border border-line bg-surface-raised p-3 text-xs text-white">
      <video
        key={video}
        ref={copy}
        src={displayAddress(video)}
        muted
        loop
        playsInline
        autoPlay={state.playing}
        className="hidden"
        onTimeUpdate={(event) => setPosition(event.currentTarget.currentTime)}
        onLoadedMetadata={(event) => setLength(Number.isFinite(event.currentTarget.duration) ? event.currentTarget.duration : null)}
      />
      <div className="flex items-center gap-2">
        <Icon name="movie" size={16} />
        <span className="font-semibold">Vídeo de Fundo</span>
        <span className="truncate text-white/50">{videoFileName(video)}</span>
      </div>
      <div className="flex items-center gap-2">
        <Tooltip content={state.playing ? 'Pausar vídeo de fundo' : 'Iniciar vídeo de fundo'}>
          <button type="button" className="flex h-8 w-8 items-center justify-center rounded-full bg-white/10" onClick={() => setVideoPlaying(!state.playing)}>
            <Icon name={state.playing ? 'pause' : 'play_arrow'} size={18} />
          </button>
        </Tooltip>
        <span>{clockText(length === null ? null : position)}</span>
        <input
          type="range"
          aria-label="Posição do vídeo de fundo"
          min={0}
          max={length ?? 100}
          step={0.1}
          value={position}
          onChange={(event) => seek(Number(event.target.value))}
          className="flex-1"
        />
        <span>{clockText(length)}</span>
      </div>
      <div className="flex items-center gap-2">
        <span className="font-semibold">Som do Fundo</span>
        <span className="text-white/40">Apenas Projetor</span>
        <Tooltip content={silent ? 'Ativar som no Projetor' : 'Mutar som no Projetor'}>
          <button type="button" className="ml-auto" onClick={() => setVideoMuted(!state.muted)}>
            <Icon name={volumeIcon(state)} size={18} />
          </button>
        </Tooltip>
        <Tooltip content="Volume do vídeo no Projetor">
          <input
            type="range"
            aria-label="Volume do vídeo no Projetor"
            min={0}
            max={1}
            step={0.05}
            value={silent ? 0 : state.volume}
            onChange={(event) => setVideoVolume(Number(event.target.value))}
            className="w-24"
          />
        </Tooltip>
      </div>
    </section>
  );
}
