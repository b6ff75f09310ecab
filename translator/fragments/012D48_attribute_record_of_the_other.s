; the attribute record of the opposing record
        org     $012D48
        movea.l 182(a4), a0             ; 012D48
        movea.l 422(a0), a0             ; 012D4C
