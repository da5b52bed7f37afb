#pragma once

// Makes the passenger agent and every service point known to prefabs and scenes under their
// class names ("PeoplePlayer", "TicketTargetPoint", "ToiletDoor"...). Safe to call more than once.
void RegisterPassengerComponents();
