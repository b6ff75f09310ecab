; call the routine of the table $05763A that the scene word selects
        org     $057624
        move.w  $5D2(a5), d0            ; 057624
        add.w   d0, d0                  ; 057628
        add.w   d0, d0                  ; 05762A
        lea     $05763A.l, a0           ; 05762C
        movea.l 0(a0,d0.w), a0          ; 057632
        jsr     (a0)                    ; 057636
        rts                             ; 057638
