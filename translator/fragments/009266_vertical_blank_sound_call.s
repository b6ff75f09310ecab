; vertical blank: the sound sender's call (also the end of a frame whose video
; step is skipped)
        org     $009266
        jsr     $006A56.l               ; 009266 sound sender
