; one of the eight continuations of the table at $05432C
        org     $05431E
        andi.w  #$001C, d0              ; 05431E
        lea     $05432C(pc), a0         ; 054322
        movea.l 0(a0,d0.w), a0          ; 054326
        jmp     (a0)                    ; 05432A
