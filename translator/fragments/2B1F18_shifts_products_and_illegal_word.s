; words read as code: byte and register shifts, a product, byte copies and an OR into D1.b,
; then two branches onto an illegal opcode
        org     $2B1F18
        addq.b  #1, d3                 ; 2B1F18
        rol.l   #6, d6                 ; 2B1F1A
        move.b  d1, d0                 ; 2B1F1C
        mulu.w  d0, d0                 ; 2B1F1E
        asr.w   -(a0)                  ; 2B1F20
        asr.w   d0, d0                 ; 2B1F22
        move.b  d1, d0                 ; 2B1F24
        ori.b   #$AD, d1               ; 2B1F26
        move.b  (a0)+, d6              ; 2B1F2A
        bra.s   $2B1F8E                ; 2B1F2C
        filler  96                     ; 2B1F2E
        bra.s   $2B1F92                ; 2B1F8E
        filler  2                      ; 2B1F90
        .word   $4AFB                  ; 2B1F92 illegal
