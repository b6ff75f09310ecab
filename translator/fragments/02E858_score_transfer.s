; Score transfer to the other side's record, entered inside the bit test: its
; last two words decode as ORI.B #$D4,D6, after which the branch is never
; taken.
        org     $02E858
        .word   $0006, $00D4            ; 02E858 ori.b #$D4,d6
        beq.w   $02D980                 ; 02E85C
        jsr     $0145B2.l               ; 02E860 points to the other side
        jsr     $014856.l               ; 02E866
        jmp     $0386EE.l               ; 02E86C
