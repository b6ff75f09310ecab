; the per-action record call
        org     $03A194
        jsr     $0001A960.l             ; 03A194
