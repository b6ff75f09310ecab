; Object sprite output: the layer flag, the VRAM data port in A3, the frame record in A0, then
; the flag again and the drawing core; the words just before it read as code from $005212
        org     $005212
        ori.b   #$48, $1B6C(a6)         ; 005212
        .word   $002F,$004A             ; 005218 ori.b #$4A,$2C(a7), its displacement the next word
        ori.b   #1, 59(a4)              ; 00521C
        lea     $3C0002.l, a3           ; 005222 VRAM data port
        movea.l 40(a4), a0              ; 005228 frame record
        ori.b   #1, 59(a4)              ; 00522C
        bsr.w   $005254                 ; 005232 drawing core
