; the parent's flags, then the task ends
        org     $02A420
        jsr     $01A8E0.l               ; 02A420
        jmp     $002C2C.l               ; 02A426 task free
