; the scene choice cleared; in play mode 5 the message $06C8D8, else the
; scene set-up sequence
        org     $001EB2
        clr.w   $5D2(a5)                ; 001EB2
        cmpi.b  #5, $2842(a5)           ; 001EB6
        beq.w   $001EC6                 ; 001EBC
        jmp     $056EB6.l               ; 001EC0
        lea     $06C8D8.l, a0           ; 001EC6
        jsr     $006570.l               ; 001ECC string printer
