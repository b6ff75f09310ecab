; reaction start after the range class: the class kept, one of four reaction
; tables; a new reaction takes its offset from the table, a running one keeps it
        org     $025F36
        bsr.w   $025F98                 ; 025F36
        move.b  $6826(a5), 370(a4)      ; 025F3A
        lea     $0264A6(pc), a0         ; 025F40
        bra.s   $025F74                 ; 025F44
        bsr.w   $025F98                 ; 025F46
        move.b  $6826(a5), 370(a4)      ; 025F4A
        lea     $02651C(pc), a0         ; 025F50
        bra.s   $025F74                 ; 025F54
        bsr.w   $025F98                 ; 025F56
        move.b  $6826(a5), 370(a4)      ; 025F5A
        lea     $0265F2(pc), a0         ; 025F60
        bra.s   $025F74                 ; 025F64
        bsr.w   $025F98                 ; 025F66
        move.b  $6826(a5), 370(a4)      ; 025F6A
        lea     $0266C8(pc), a0         ; 025F70
        bset    #6, 372(a4)             ; 025F74
        bne.s   $025F8A                 ; 025F7A
        move.w  384(a4), d0             ; 025F7C
        move.w  0(a0,d0.w), d0          ; 025F80
        move.w  d0, 356(a4)             ; 025F84
        bra.s   $025F8E                 ; 025F88
        move.w  356(a4), d0             ; 025F8A
        move.b  #$FF, $5AF1(a5)         ; 025F8E
        adda.w  d0, a0                  ; 025F94
        jmp     (a0)                    ; 025F96
