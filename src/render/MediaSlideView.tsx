// A projected picture, video or sound. Media fill the slide layer's box with the whole picture
// visible. Playback that the web view refuses to start by itself is logged and left paused; it
// never stops the surface.
import { useEffect, useRef, type RefObject } from 'react';
import type { MediaSlide } from '../model/slideValue';
import { useMediaAddress } from './useMediaAddress';

const FILL = { width: '100%', height: '100%', display: 'block', objectFit: 'contain' } as const;

export interface MediaPlayback {
  autoPlay: boolean;
  muted: boolean;
  showControls: boolean;
}

function useAutoPlay(media: RefObject<HTMLMediaElement | null>, autoPlay: boolean, refusal: string, source: string) {
  useEffect(() => {
    const element = media.current;
    if (!element || !autoPlay) return;
    const started = element.play?.();
    if (started && typeof started.catch === 'function') {
      started.catch((error: unknown) => console.warn(refusal, error));
    }
  }, [media, autoPlay, refusal, source]);
}

function VideoSlide({ slide, playback }: { slide: MediaSlide; playback: MediaPlayback }) {
  const video = useRef<HTMLVideoElement>(null);
  const source = useMediaAddress(slide.url);
  useAutoPlay(video, playback.autoPlay, 'Autoplay bloqueado pelo navegador:', source);
  return (
    <video
      ref={video}
      src={source}
      loop
      playsInline
      muted={playback.muted}
      controls={playback.showControls}
      preload="auto"
      style={{ ...FILL, background: '#000' }}
    />
  );
}

function AudioSlide({ slide, playback }: { slide: MediaSlide; playback: MediaPlayback }) {
  const audio = useRef<HTMLAudioElement>(null);
  const source = useMediaAddress(slide.url);
  useAutoPlay(audio, playback.autoPlay, 'Autoplay de áudio bloqueado pelo navegador:', source);
  return (
    <div
      style={{
        width: '100%', height: '100%', display: 'flex', flexDirection: 'column', alignItems: 'center',
        justifyContent: 'center', gap: '2cqw', background: 'rgba(30, 30, 36, 0.4)', color: '#fff',
      }}
    >
      <span className="material-symbols-rounded animate-pulse" style={{ fontSize: '8cqw' }} aria-hidden>
        music_note
      </span>
      <div
        style={{
          maxWidth: '80%', whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis', fontSize: '2cqw',
        }}
      >
        {slide.name}
      </div>
      <audio
        ref={audio}
        src={source}
        muted={playback.muted}
        controls={playback.showControls}
        hidden={!playback.showControls}
        preload="auto"
      />
    </div>
  );
}

export function MediaSlideView({ slide, playback }: { slide: MediaSlide; playback: MediaPlayback }) {
  if (slide.type === 'video') return <VideoSlide slide={slide} playback={playback} />;
  if (slide.type === 'audio') return <AudioSlide slide={slide} playback={playback} />;
  return <PictureSlide slide={slide} />;
}

function PictureSlide({ slide }: { slide: MediaSlide }) {
  return <img src={useMediaAddress(slide.url)} alt={slide.name || 'Imagem'} draggable={false} style={FILL} />;
}
