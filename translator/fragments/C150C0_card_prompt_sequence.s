; Memory-card prompts: button A with a card in place asks the service for
; command 5; unless that fails the second prompt waits for button A, then
; command 0; a result of $85 shows the block $C16172. Button B leaves.
        org     $C150C0
        lea     $C15D0A(pc), a2         ; C150C0
        bsr.w   $C15986                 ; C150C4 first prompt
        bsr.w   $C15946                 ; C150C8 next frame's buttons
        btst    #5, d0                  ; C150CC button B
        bne.w   $C15138                 ; C150D0
        btst    #4, d0                  ; C150D4 button A
        beq.s   $C150C8                 ; C150D8
        bsr.w   $C1597A                 ; C150DA card status
        bne.s   $C150C8                 ; C150DE
        move.l  #$0010FE9C, $AC8(a5)    ; C150E0 buffer
        clr.w   $ACC(a5)                ; C150E8 size
        move.b  #5, $AC4(a5)            ; C150EC
        bsr.w   $C1334C                 ; C150F2 card service
        tst.b   $AC6(a5)                ; C150F6
        bne.s   $C1511A                 ; C150FA
        bsr.w   $C13A3C                 ; C150FC fix layer cleared
        lea     $C15D5A(pc), a2         ; C15100
        bsr.w   $C15986                 ; C15104 second prompt
        bsr.w   $C15946                 ; C15108
        btst    #5, d0                  ; C1510C
        bne.w   $C15138                 ; C15110
        btst    #4, d0                  ; C15114
        beq.s   $C15108                 ; C15118
        move.b  #0, $AC4(a5)            ; C1511A
        bsr.w   $C1334C                 ; C15120
        moveq   #0, d0                  ; C15124
        move.b  $AC6(a5), d0            ; C15126
        cmpi.b  #$85, d0                ; C1512A
        bne.s   $C15138                 ; C1512E
        lea     $C16172(pc), a2         ; C15130
        bsr.w   $C1583E                 ; C15134
