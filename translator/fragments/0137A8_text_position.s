; Text position from the pair of words at A1, D6 := 0, D7 := 3.
        org     $0137A8
        bsr.w   $01382A                 ; 0137A8
        nop                             ; 0137AC
        move.w  (a1), d4                ; 0137AE
        move.w  2(a1), d5               ; 0137B0
        moveq   #0, d6                  ; 0137B4
        swap    d6                      ; 0137B6
        moveq   #3, d7                  ; 0137B8
        bsr.w   $013838                 ; 0137BA
