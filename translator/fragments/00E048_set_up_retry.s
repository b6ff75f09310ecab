; Set-up again while negative, else the bar rows and the state $00E07E.
        org     $00E048
        bmi.s   $00E01C                 ; 00E048
        jsr     $6D82.w                 ; 00E04A
        move.w  #9, 96(a4)              ; 00E04E
        move.l  #$0000E07E, (a4)        ; 00E054
        bra.s   $00E07E                 ; 00E05A
