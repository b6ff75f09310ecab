; The system request word $10FDCC (36, or 30 in play mode 5), then the
; system-ROM call through $001C0E.
        org     $001E28
        move.w  #36, $10FDCC.l          ; 001E28
        cmpi.b  #5, $2842(a5)           ; 001E30
        bne.s   $001E40                 ; 001E36
        move.w  #30, $10FDCC.l          ; 001E38
        bsr.w   $001C0E                 ; 001E40
