; Side records' handlers from tables by their actions, then the task ends.
        org     $02384A
        neg.l   d4                      ; 02384A
        move.w  $170(a5), d0            ; 02384C first side's action
        add.w   d0, d0                  ; 023850
        add.w   d0, d0                  ; 023852
        move.l  0(a0,d0.w), $100(a5)    ; 023854
        tst.b   $470(a5)                ; 02385A
        bpl.s   $023874                 ; 02385E
        lea     $074484.l, a0           ; 023860
