; facing clear: the frame tail; set: the action-23 restart at $00F510
        org     $0100A8
        btst    #0, 49(a4)              ; 0100A8
        beq.w   $00EB0A                 ; 0100AE
        bne.w   $00F510                 ; 0100B2
