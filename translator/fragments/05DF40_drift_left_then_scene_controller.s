; drifting object: 1/16 pixel a frame to the left until x 126, then the scene
; count lowered and the task ended
        org     $05DF40
        subi.l  #$00001000, 24(a4)      ; 05DF40
        cmpi.w  #126, 24(a4)            ; 05DF48
        bgt.w   $05DDEE                 ; 05DF4E animate and display
        subq.w  #1, $5D2(a5)            ; 05DF52 scene count
        jmp     $2C2C.w                 ; 05DF56 task free
; scene controller: white backdrop, the count raised by 3, three objects
; spawned, then the wait for the count to come down to 1
        move.w  #$7FFF, $5930(a5)       ; 05DF5A backdrop
        addq.w  #3, $5D2(a5)            ; 05DF60
        move.w  #$C800, d0              ; 05DF64
        lea     $05DF92(pc), a0         ; 05DF68
        jsr     $2BB8.w                 ; 05DF6C
        move.w  #$C800, d0              ; 05DF70
        lea     $05DFB6(pc), a0         ; 05DF74
        jsr     $2BB8.w                 ; 05DF78
        move.w  #$C800, d0              ; 05DF7C
        lea     $05DFCC(pc), a0         ; 05DF80
        jsr     $2BB8.w                 ; 05DF84
        move.l  #$0005DECA, (a4)        ; 05DF88
        bra.w   $05DECA                 ; 05DF8E
