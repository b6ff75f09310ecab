; vertical-blank entry: the game's own handler body at $0091E4 runs only while
; bit 7 of the system work byte $10FD80 is set; otherwise the system ROM's
; vertical-blank handler takes the interrupt through its jump table
        org     $0091D2
        tst.b   $10FD80.l               ; 0091D2
        bmi.s   $0091E0                 ; 0091D8
        jmp     $C00438.l               ; 0091DA
        ori.w   #$0700, sr              ; 0091E0 mask every interrupt level
