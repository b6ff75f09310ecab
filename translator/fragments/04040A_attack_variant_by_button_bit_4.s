; motion argument; attack class 8 and attribute index 34, or 10 and 35 with
; the halves of D1 swapped when bit 4 of the button pick is clear; the
; speed scaled by the table value
        org     $04040A
        move.l  #$0010001C, d1          ; 04040A
        move.b  #8, 264(a4)             ; 040410
        move.b  #34, 239(a4)            ; 040416
        btst    #4, 420(a4)             ; 04041C
        bne.w   $040434                 ; 040422
        move.b  #10, 264(a4)            ; 040426
        move.b  #35, 239(a4)            ; 04042C
        swap    d1                      ; 040432
        move.l  198(a4), d0             ; 040434
        jsr     $00002DB6.l             ; 040438
