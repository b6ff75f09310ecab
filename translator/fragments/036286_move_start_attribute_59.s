; move start after the state check of $01AB70: Z set goes back to the idle state at $01AF1C;
; code 1 doubles the button byte 125 into byte 121 of A3 and takes the leap at $035A34
        org     $036286
        jsr     $01AB70.l               ; 036286
        bne.s   $036294                 ; 03628C
        jmp     $01AF1C.l               ; 03628E
        cmpi.w  #1, d0                  ; 036294
        beq.w   $0371C6                 ; 036298
        jsr     $01A756.l               ; 03629C
        move.b  125(a3), 420(a4)        ; 0362A2
        move.b  #1, 265(a4)             ; 0362A8
        move.b  #11, 264(a4)            ; 0362AE
        move.b  #59, 239(a4)            ; 0362B4
        jsr     $012CB0.l               ; 0362BA
