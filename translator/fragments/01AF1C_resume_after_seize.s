; end of a special move or a seize: the command marks of the input block
; cleared, the resume handler installed and run
        org     $01AF1C
        andi.b  #$AA, 4(a6)             ; 01AF1C
        andi.b  #$AA, 5(a6)             ; 01AF22
        andi.b  #$AA, 6(a6)             ; 01AF28
        andi.b  #$AA, 7(a6)             ; 01AF2E
        move.l  454(a4), (a4)           ; 01AF34
        movea.l (a4), a0                ; 01AF38
        jmp     (a0)                    ; 01AF3A
