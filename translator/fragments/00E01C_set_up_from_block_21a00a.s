; Object set-up from the parameter block $21A00A with its bar rows, then
; the state $00E07E: palette request and sprite placement.
        org     $00E01C
        lea     $0021A00A.l, a0         ; 00E01C
        jsr     $6BD2.w                 ; 00E022
        jsr     $6D82.w                 ; 00E026 bar rows
        move.w  #9, 96(a4)              ; 00E02A
        move.l  #$0000E07E, (a4)        ; 00E030
        bra.s   $00E07E                 ; 00E036
