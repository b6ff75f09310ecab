; vertical-blank video step: sound only, or the palette upload, the layer
; writer and the VRAM update list flush
        org     $009224
        tst.b   $2784(a5)               ; 009224 mode flags
        bpl.s   $009234                 ; 009228
        bclr    #6, $2784(a5)           ; 00922A request bit
        beq.s   $009266                 ; 009230
        bra.s   $00923A                 ; 009232
        andi.b  #$BF, $2784(a5)         ; 009234
        btst    #6, $2787(a5)           ; 00923A palette bank flags
        bne.s   $009246                 ; 009240
        bsr.w   $009596                 ; 009242 palette upload
        move.b  $2786(a5), d0           ; 009246 layer update bits
        andi.b  #$C0, d0                ; 00924A
        bne.s   $009254                 ; 00924E
        bsr.w   $009A0E                 ; 009250 layer writer
        bsr.w   $009BC8                 ; 009254 VRAM update list flush
