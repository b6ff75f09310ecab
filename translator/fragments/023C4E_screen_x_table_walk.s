; table walk of screen x positions: the word table at $023C9C (or $023CA4 for the
; second side) gives one x position per frame; a negative word ends the walk.
; $023C4E is the displacement word of the branch at $023C4C to the shared action
; variant code at $023D06; entered there, the words decode as
; ORI.L #$7000102C,$D1.w and the handler's LEA follows.
        org     $023C4E
        .word   $00B8                  ; 023C4E displacement of the branch at 023C4C (to 023D06)
        moveq   #0, d0                 ; 023C50 the handler proper
        move.b  209(a4), d0            ; 023C52 walk index
        lea     $023C9C(pc), a0        ; 023C56
        tst.b   206(a4)                ; 023C5A
        beq.s   $023C64                ; 023C5E
        lea     $023CA4(pc), a0        ; 023C60
        add.w   d0, d0                 ; 023C64
        move.w  0(a0,d0.w), d0         ; 023C66
        bpl.s   $023C8C                ; 023C6A
        move.w  212(a4), 36(a4)        ; 023C6C end of the table: the resting x
        move.b  58(a4), 208(a4)        ; 023C72
        move.w  #1, 210(a4)            ; 023C78
        move.b  #3, 207(a4)            ; 023C7E
        clr.b   209(a4)                ; 023C84
        bra.w   $023C98                ; 023C88
        addq.b  #1, 209(a4)            ; 023C8C next position
        move.w  d0, 36(a4)             ; 023C90
        bra.w   $023D06                ; 023C94 action variant from the parent
        bra.w   $02368A                ; 023C98 display request only
