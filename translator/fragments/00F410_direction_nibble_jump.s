; jump through the table $010E9C by the low nibble of the input byte at A6
        org     $00F410
        moveq   #0, d0                  ; 00F410
        move.b  (a6), d0                ; 00F412
        andi.b  #$0F, d0                ; 00F414
        add.w   d0, d0                  ; 00F418
        add.w   d0, d0                  ; 00F41A
        lea     $010E9C.l, a0           ; 00F41C
        movea.l (a0,d0.w), a0           ; 00F422
        jmp     (a0)                    ; 00F426
