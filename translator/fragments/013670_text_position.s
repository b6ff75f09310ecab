; Text position from the pair of words at A1, D6 := $30000, D7 := 0.
        org     $013670
        bsr.w   $01382A                 ; 013670
        nop                             ; 013674
        move.w  (a1), d4                ; 013676
        move.w  2(a1), d5               ; 013678
        moveq   #3, d6                  ; 01367C
        swap    d6                      ; 01367E
        moveq   #0, d7                  ; 013680
        bsr.w   $013838                 ; 013682
