; slide: speed decay until the hold, then the variant from +216 and the idle state at the next hold
        org     $04806E
        tst.b   225(a4)                 ; 04806E
        bmi.w   $048084                 ; 048072
        jsr     $0001A88C.l             ; 048076
        tst.b   124(a4)                 ; 04807C
        bpl.w   $0478B4                 ; 048080
        move.w  #$5E, 246(a4)           ; 048084
        move.w  216(a4), 114(a4)        ; 04808A
        jsr     $4D50.l                 ; 048090
        move.l  #$0004809C, (a4)        ; 048096
        tst.b   124(a4)                 ; 04809C
        bpl.w   $0478B4                 ; 0480A0
        jmp     $0001ADE2.l             ; 0480A4
