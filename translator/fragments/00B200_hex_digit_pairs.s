; bytes from (A2)+ as two hexadecimal digits each, into the word buffers at
; A0 (attribute D0) and A1 (attribute D1), D7.w + 1 bytes
        org     $00B200
        filler  2                       ; 00B200
        moveq   #0, d2                  ; 00B202
        move.b  (a2)+, d2               ; 00B204
        move.w  d2, d3                  ; 00B206
        andi.w  #$F0, d2                ; 00B208
        lsr.w   #4, d2                  ; 00B20C
        lea     $00B376(pc), a3         ; 00B20E digit table
        move.b  0(a3,d2.w), d2          ; 00B212
        nop                             ; 00B216
        move.w  d2, d4                  ; 00B218
        or.w    d0, d2                  ; 00B21A
        or.w    d1, d4                  ; 00B21C
        move.w  d2, (a0)+               ; 00B21E
        move.w  d4, (a1)+               ; 00B220
        andi.w  #$F, d3                 ; 00B222
        lea     $00B376(pc), a3         ; 00B226
        move.b  0(a3,d3.w), d3          ; 00B22A
        nop                             ; 00B22E
        move.w  d3, d4                  ; 00B230
        or.w    d0, d3                  ; 00B232
        or.w    d1, d4                  ; 00B234
        move.w  d3, (a0)+               ; 00B236
        move.w  d4, (a1)+               ; 00B238
        dbra    d7, $00B202             ; 00B23A
        rts                             ; 00B23E
