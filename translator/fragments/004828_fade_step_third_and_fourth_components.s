; the palette fade step entered on the target word of the first component's
; compare: a short branch into the third component's step (D3 moved by the
; step word toward its target, clamped there when it passes it, the moved
; flag set otherwise), the fourth component's step (D4) likewise, then the
; colour packer
        org     $004828
        bra.s   $00483E                 ; 004828
        filler  20                      ; 00482A
        bhi.s   $004850                 ; 00483E
        add.w   $592C(a5), d3           ; 004840
        cmp.w   $6012(a5), d3           ; 004844
        ble.w   $004860                 ; 004848
        bra.w   $00485A                 ; 00484C
        sub.w   $592C(a5), d3           ; 004850
        cmp.w   $6012(a5), d3           ; 004854
        bge.s   $004860                 ; 004858
        move.w  $6012(a5), d3           ; 00485A
        bra.s   $004866                 ; 00485E
        move.w  #1, $5926(a5)           ; 004860
        cmp.w   $6010(a5), d4           ; 004866
        beq.s   $004894                 ; 00486A
        bhi.s   $00487C                 ; 00486C
        add.w   $592A(a5), d4           ; 00486E
        cmp.w   $6010(a5), d4           ; 004872
        ble.s   $00488E                 ; 004876
        bra.w   $004886                 ; 004878
        sub.w   $592A(a5), d4           ; 00487C
        cmp.w   $6010(a5), d4           ; 004880
        bge.s   $00488E                 ; 004884
        move.w  $6010(a5), d4           ; 004886
        bra.w   $004894                 ; 00488A
        move.w  #1, $5926(a5)           ; 00488E
        bsr.w   $00457A                 ; 004894
