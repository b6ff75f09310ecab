; acts on the frame event bit 7
        org     $02CD34
        filler  2                      ; 02CD34 the code starts at 02CD36
        .word   $0000,$2F34            ; 02CD36 ori.b #$34,d0 (the low word of the vertical motion call's address)
        bclr    #7, 125(a4)            ; 02CD3A
        beq.w   $02BB38                ; 02CD40
        move.l  #$0002CD4A, (a4)       ; 02CD44
        bsr.w   $02CE4C                ; 02CD4A
