; the output-latch sequence for the current slot, then the slot routine with
; the backup-RAM lock held open
        org     $C11432
        move.b  #2, $A81(a5)            ; C11432
        move.b  $D00108.l, d5           ; C11438
        bsr.w   $C1268A                 ; C1143E
        move.b  #1, $BBF(a5)            ; C11442
        bsr.w   $C123A8                 ; C11448
        clr.b   $BBF(a5)                ; C1144C
        rts                             ; C11450
